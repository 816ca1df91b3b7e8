/*
 * Gives a local player one instance of each native, non-abstract subsystem class that exists when
 * InitializeSubsystems runs. Classes that appear later get none, since a second call does nothing.
 */
#include "Engine/LocalPlayer.h"

#include "Subsystems/LocalPlayerSubsystem.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

ULocalPlayer::ULocalPlayer() = default;

ULocalPlayer::ULocalPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ULocalPlayer::~ULocalPlayer() = default;

void ULocalPlayer::InitializeSubsystems()
{
	if (bSubsystemsInitialized)
	{
		return;
	}
	// Set before any subsystem exists, so a call made from a subsystem's Initialize returns
	// instead of growing the array being walked.
	bSubsystemsInitialized = true;
	TArray<UObject*> Classes;
	GetObjectsOfClass(UClass::StaticClass(), Classes);
	for (UObject* Object : Classes)
	{
		UClass* Class = static_cast<UClass*>(Object);
		if (Class->IsChildOf(ULocalPlayerSubsystem::StaticClass()) && Class->IsNative()
			&& !Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Subsystems.Add(NewObject<ULocalPlayerSubsystem>(this, Class));
		}
	}
	// Only once all exist, so that one subsystem can look another up as it initializes.
	for (ULocalPlayerSubsystem* Subsystem : Subsystems)
	{
		Subsystem->Initialize();
	}
}

ULocalPlayerSubsystem* ULocalPlayer::FindSubsystem(const UClass* Class) const
{
	for (ULocalPlayerSubsystem* Subsystem : Subsystems)
	{
		// A base class matches too; the first created of its subclasses is then returned.
		if (Subsystem->IsA(Class))
		{
			return Subsystem;
		}
	}
	return nullptr;
}
