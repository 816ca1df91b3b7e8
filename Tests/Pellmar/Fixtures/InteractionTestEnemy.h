#pragma once

#include "CoreMinimal.h"
#include "Gameplay/InterfaceInteractionPlayerEnemy.h"
#include "InteractionTestEnemy.generated.h"

// Implements the interaction interface natively as the pooled actors do: its colour comes from a
// property, the other events keep the empty defaults.
UCLASS()
class UInteractionTestEnemy : public UObject, public IInterfaceInteractionPlayerEnemy
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	EMaskType EnemyType = EMaskType::Yellow;

	// How often the native body was asked for the colour.
	mutable int32 ColourQueries = 0;

	virtual EMaskType GetEnemyType_Implementation() const override;
};
