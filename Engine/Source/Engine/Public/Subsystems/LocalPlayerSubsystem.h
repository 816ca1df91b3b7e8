#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LocalPlayerSubsystem.generated.h"

class UInputComponent;

// A service that lives as long as a local player: every local player makes one of each native
// subclass when it joins the game.
UCLASS(Abstract)
class ENGINE_API ULocalPlayerSubsystem : public UObject
{
	GENERATED_BODY()

public:
	ULocalPlayerSubsystem();
	explicit ULocalPlayerSubsystem(const FObjectInitializer& ObjectInitializer);
	virtual ~ULocalPlayerSubsystem() override;

	// Called once every subsystem of the local player exists.
	virtual void Initialize() {}

	// The input phase of each frame: the player's controller hands over the input components that
	// its player's input reaches, the possessed pawn's first. The base uses no input.
	virtual void ProcessPlayerInput(const TArray<UInputComponent*>& InputStack) {}
};
