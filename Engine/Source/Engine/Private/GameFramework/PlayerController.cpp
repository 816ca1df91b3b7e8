/*
 * Connects a player, a pawn and the input components that serve them. The controller keeps one
 * input component of its own and makes another for each pawn it possesses. From BeginPlay on, an
 * input step in each world frame gathers both and passes them to the local player's subsystems.
 */
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "UObject/UObjectGlobals.h"

APlayerController::APlayerController() = default;

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

APlayerController::~APlayerController() = default;

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
	Player = InPlayer;
	if (InPlayer)
	{
		// Links both ways, so the player can find its controller as well.
		InPlayer->PlayerController = this;
	}
}

ULocalPlayer* APlayerController::ControllerLocalPlayer() const
{
	return Cast<ULocalPlayer>(Player);
}

void APlayerController::InitControllerInputComponent()
{
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, DefaultInputComponentClass(), "PlayerInputComponent");
	}
}

void APlayerController::ProcessPossession(APawn* InPawn)
{
	// The base goes first, so the pawn's binding code already finds its Controller set.
	Super::ProcessPossession(InPawn);
	// Made afresh for each possession with the pawn as outer, so bindings from an earlier one do
	// not carry over.
	UInputComponent* NewPawnInput = NewObject<UInputComponent>(InPawn, DefaultInputComponentClass(), "PawnInputComponent");
	PawnInputComponent = NewPawnInput;
	InPawn->BindPawnInputComponent(NewPawnInput);
}

void APlayerController::UnPossess()
{
	if (UInputComponent* Previous = PawnInputComponent.Get())
	{
		// Marked before the link is dropped, since this handle is how the controller reaches it.
		Previous->MarkAsGarbage();
	}
	PawnInputComponent.Reset();
	Super::UnPossess();
}

void APlayerController::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = ActorWorldAccessor())
	{
		// The world checks the owner passed here before each run, so the captured pointer is not
		// used once the controller is gone.
		World->AddFrameStep(EWorldFramePhase::Input, this, [this](float) { ProcessPlayerInput(); });
	}
}

void APlayerController::SetViewTargetWithParams(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
	ViewTarget = NewViewTarget;
	ViewTargetTransition = TransitionParams;
}

AActor* APlayerController::GetViewTarget() const
{
	AActor* Target = ViewTarget.Get();
	// With no target, or one that is gone, the controller itself is the view target.
	return Target ? Target : const_cast<APlayerController*>(this);
}

TArray<UInputComponent*> APlayerController::ControllerInputStack() const
{
	TArray<UInputComponent*> Stack;
	GatherInputStack(Stack);
	return Stack;
}

void APlayerController::GatherInputStack(TArray<UInputComponent*>& OutStack) const
{
	OutStack.Reset();
	if (UInputComponent* PawnInput = PawnInputComponent.Get())
	{
		// The pawn's component goes in ahead of the controller's; subsystems receive the stack in
		// this order.
		OutStack.Add(PawnInput);
	}
	if (IsValid(InputComponent))
	{
		OutStack.Add(InputComponent);
	}
}

void APlayerController::ProcessPlayerInput()
{
	ULocalPlayer* LocalPlayer = ControllerLocalPlayer();
	// A controller without a local player has no subsystems to feed.
	if (!LocalPlayer)
	{
		return;
	}
	// Fills a member array rather than a new one, so its memory can be reused each frame.
	GatherInputStack(FrameInputStack);
	for (ULocalPlayerSubsystem* Subsystem : LocalPlayer->GetSubsystems())
	{
		Subsystem->ProcessPlayerInput(FrameInputStack);
	}
}

APlayerController* WorldFirstPlayerController(const UWorld* World)
{
	if (!World)
	{
		return nullptr;
	}
	for (AActor* Actor : World->GetActors())
	{
		// A controller being destroyed is passed over, so the next one in the world's actor list
		// is returned.
		if (APlayerController* Controller = Cast<APlayerController>(Actor); Controller && !Controller->IsActorBeingDestroyed())
		{
			return Controller;
		}
	}
	return nullptr;
}
