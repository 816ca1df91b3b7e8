#pragma once

#include "CoreMinimal.h"
#include "Gameplay/InterfaceInteractionPlayerEnemy.h"
#include "InteractionTestPawn.generated.h"

// Implements the interaction interface natively as the player pawn does: own bodies for the life
// and the hit report, the default colour.
UCLASS()
class UInteractionTestPawn : public UObject, public IInterfaceInteractionPlayerEnemy
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Lives = 1;

	// Counts the reports; like the player pawn, it does not read EnemyType.
	UPROPERTY()
	int32 HitReports = 0;

	virtual void IncrementLive_Implementation() override;
	virtual void OnHitFeedback_Implementation(bool EnemyType) override;
};
