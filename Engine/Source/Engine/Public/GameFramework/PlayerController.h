#pragma once

#include "Camera/ViewTargetTransitionParams.h"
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

	// The player's view is taken from NewViewTarget from now on. Nothing is drawn, so no blend is
	// run: the view switches at once, and the transition asked for is kept for front ends.
	void SetViewTargetWithParams(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams());
	// The last view target set while it exists, else the controller itself.
	AActor* GetViewTarget() const;
	const FViewTargetTransitionParams& GetViewTargetTransitionParams() const { return ViewTargetTransition; }

	UPlayer* Player = nullptr;
	UInputComponent* InputComponent = nullptr;

private:
	void ProcessPlayerInput();
	void GatherInputStack(TArray<UInputComponent*>& OutStack) const;

	TWeakObjectPtr<UInputComponent> PawnInputComponent;
	TWeakObjectPtr<AActor> ViewTarget;
	FViewTargetTransitionParams ViewTargetTransition;
	// Filled anew every frame; kept so that its memory is too.
	TArray<UInputComponent*> FrameInputStack;
};

// The world's first player controller in spawn order, or null.
ENGINE_API APlayerController* WorldFirstPlayerController(const UWorld* World);
