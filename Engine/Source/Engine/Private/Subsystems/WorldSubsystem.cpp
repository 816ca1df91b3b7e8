/*
 * Finds a world subsystem's world through its outer; an outer of another type gives null.
 */
#include "Subsystems/WorldSubsystem.h"

#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

UWorldSubsystem::UWorldSubsystem() = default;

UWorldSubsystem::UWorldSubsystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWorld* UWorldSubsystem::GetOwningWorld() const
{
	return Cast<UWorld>(GetOuter());
}
