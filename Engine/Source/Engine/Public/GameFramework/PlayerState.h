#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerState.generated.h"

// What the level's game mode makes known about one player.
UCLASS(config=Engine, notplaceable)
class ENGINE_API APlayerState : public AActor
{
	GENERATED_BODY()

public:
	APlayerState();
	explicit APlayerState(const FObjectInitializer& ObjectInitializer);
	virtual ~APlayerState() override;
};
