#include "Subsystems/LocalPlayerSubsystem.h"

#include "Engine/LocalPlayer.h"
#include "UObject/UObjectGlobals.h"

ULocalPlayerSubsystem::ULocalPlayerSubsystem() = default;

ULocalPlayerSubsystem::ULocalPlayerSubsystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ULocalPlayerSubsystem::~ULocalPlayerSubsystem() = default;

ULocalPlayer* ULocalPlayerSubsystem::GetOwningLocalPlayer() const
{
	return Cast<ULocalPlayer>(GetOuter());
}
