/*
 * Defines the local player subsystem's constructors and destructor, none with work of its own.
 */
#include "Subsystems/LocalPlayerSubsystem.h"

ULocalPlayerSubsystem::ULocalPlayerSubsystem() = default;

ULocalPlayerSubsystem::ULocalPlayerSubsystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ULocalPlayerSubsystem::~ULocalPlayerSubsystem() = default;
