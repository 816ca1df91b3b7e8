#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "UObject/WeakObjectPtr.h"
#include "PlayerController.generated.h"

class UInputComponent;
class ULocalPlayer;
class UPlayer;
class UWorld;

// The controller of a human player: it carries the player's input to the pawn it possesses.
UCLASS(config=Game, notplaceable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController();
	explicit APlayerController(const FObjectInitializer& ObjectInitializer);
	virtual ~APlayerController() override;

	// The player this controller acts for, and the player's way back to it.
	void SetPlayer(UPlayer* InPlayer);
	// The controller's player if it is a player at this machine, else null.
	ULocalPlayer* ControllerLocalPlayer() const;

	// The input set-up: makes the controller's own input component if it has none yet.
	virtual void InitControllerInputComponent();
	// The possession step: the pawn gets its controller and a new input component, on which it
	// binds its input.
	virtual void ProcessPossession(APawn* InPawn) override;
	// Drops the released pawn's input component with it.
	virtual void UnPossess() override;
	// From now on the player's input reaches the input components in the input phase of each frame.
	virtual void BeginPlay() override;

	// The input components the player's input reaches: the possessed pawn's first, then the
	// controller's own.
	TArray<UInputComponent*> ControllerInputStack() const;

	UPlayer* Player = nullptr;
	UInputComponent* InputComponent = nullptr;

private:
	void ProcessPlayerInput();

	TWeakObjectPtr<UInputComponent> PawnInputComponent;
};

// The world's first player controller in spawn order, or null.
ENGINE_API APlayerController* WorldFirstPlayerController(const UWorld* World);
