/*
 * Adds the pawn's mapping context to its player's input subsystem at begin play and forwards each
 * start of the bound action to OnAction.
 */
#include "RunTestPawn.h"

#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"

void ARunTestPawn::BeginPlay()
{
	Super::BeginPlay();
	// Without a player controller, a local player or a context, nothing is installed, so
	// possession has to come before begin play.
	const APlayerController* PlayerController = Cast<APlayerController>(Controller);
	const ULocalPlayer* LocalPlayer = PlayerController ? PlayerController->ControllerLocalPlayer() : nullptr;
	if (LocalPlayer && MappingContext)
	{
		LocalPlayer->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>()->AddMappingContext(MappingContext, 0);
	}
}

void ARunTestPawn::BindPawnInputComponent(UInputComponent* PlayerInputComponent)
{
	if (UEnhancedInputComponent* Enhanced = Cast<UEnhancedInputComponent>(PlayerInputComponent))
	{
		Enhanced->BindAction(Action, ETriggerEvent::Started, this, &ARunTestPawn::OnActionStarted);
	}
}

void ARunTestPawn::OnActionStarted(const FInputActionValue& Value)
{
	if (OnAction)
	{
		OnAction();
	}
}
