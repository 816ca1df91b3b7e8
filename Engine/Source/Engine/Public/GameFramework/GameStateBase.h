#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameStateBase.generated.h"

// What the level's game mode makes known about the match as a whole.
UCLASS(config=Game, notplaceable)
class ENGINE_API AGameStateBase : public AActor
{
	GENERATED_BODY()

public:
	AGameStateBase();
	explicit AGameStateBase(const FObjectInitializer& ObjectInitializer);
	virtual ~AGameStateBase() override;
};
