/*
 * Adds the default mapping context to the local player's enhanced input subsystem, after the base
 * class's own input set-up has run. Beginning play and possession pass straight to the base.
 */
#include "Framework/CustomPlayerController.h"

#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"

ACustomPlayerController::ACustomPlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ACustomPlayerController::~ACustomPlayerController() = default;

void ACustomPlayerController::BeginPlay()
{
	Super::BeginPlay();
}

void ACustomPlayerController::ProcessPossession(APawn* InPawn)
{
	Super::ProcessPossession(InPawn);
}

void ACustomPlayerController::InitControllerInputComponent()
{
	Super::InitControllerInputComponent();
	// A missing context, local player or subsystem ends the set-up quietly; what the base call did
	// stays in place.
	if (!DefaultMappingContext)
	{
		return;
	}
	ULocalPlayer* LocalPlayer = ControllerLocalPlayer();
	if (!LocalPlayer)
	{
		return;
	}
	UEnhancedInputLocalPlayerSubsystem* Subsystem = LocalPlayer->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>();
	if (!Subsystem)
	{
		return;
	}
	// Held keys wait for their release, so a key still down from the previous screen does not act.
	FModifyContextOptions Options;
	Options.bIgnoreAllPressedKeysUntilRelease = true;
	Options.bForceImmediately = false;
	Options.bNotifyUserSettings = false;
	// Added at priority 0, so a context with a higher priority takes precedence on shared keys.
	static_cast<IEnhancedInputSubsystemInterface*>(Subsystem)->AddMappingContext(DefaultMappingContext, 0, Options);
}
