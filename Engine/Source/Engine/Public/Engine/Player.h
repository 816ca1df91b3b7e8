#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "Player.generated.h"

class APlayerController;

// Someone who plays, through the controller that acts for them in the current world.
UCLASS(config=Engine, transient)
class ENGINE_API UPlayer : public UObject
{
	GENERATED_BODY()

public:
	UPlayer();
	explicit UPlayer(const FObjectInitializer& ObjectInitializer);
	virtual ~UPlayer() override;

	// Weak: the controller ends with its world, the player outlives it.
	TWeakObjectPtr<APlayerController> PlayerController;
};
