/*
 * Drives a component through its life: joining its owner on construction, registering with the
 * owner's world, beginning play and being torn down. A component made on an actor that has already
 * registered or begun play catches up in PostInitProperties. Destruction ends play first, then
 * registration, then clears the timers and marks the object as garbage.
 */
#include "Components/ActorComponent.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

UActorComponent::UActorComponent()
{
	JoinOwner();
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	JoinOwner();
}

void UActorComponent::JoinOwner()
{
	OwnerPrivate = Cast<AActor>(GetOuter());
	if (OwnerPrivate)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (!OwnerPrivate || OwnerPrivate->IsActorBeingDestroyed())
	{
		return;
	}
	// Left until construction is over, since the virtual calls made here need the derived
	// constructor to have finished.
	if (OwnerPrivate->HasActorRegisteredAllComponents())
	{
		RegisterComponent();
	}
	if (OwnerPrivate->HasActorBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void UActorComponent::RegisterComponent()
{
	if (IsRegistered() || !OwnerPrivate || IsGarbage())
	{
		return;
	}
	RegisteredWorld = OwnerPrivate->ActorWorldAccessor();
	if (RegisteredWorld)
	{
		OnRegister();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (IsRegistered())
	{
		// RegisteredWorld is cleared afterwards because overrides of OnUnregister still reach
		// their world through it.
		OnUnregister();
		RegisteredWorld = nullptr;
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::Activate(bool bReset)
{
	bIsActive = true;
}

void UActorComponent::Deactivate()
{
	bIsActive = false;
}

void UActorComponent::DispatchBeginPlay()
{
	if (bHasBegunPlay)
	{
		return;
	}
	// Set before the calls below, so a nested dispatch returns at once.
	bHasBegunPlay = true;
	PrimaryComponentTick.RegisterTickFunction();
	if (bAutoActivate)
	{
		Activate();
	}
	BeginPlay();
}

void UActorComponent::EndPlay(EEndPlayReason Reason)
{
	bHasBegunPlay = false;
}

void UActorComponent::DestroyComponent()
{
	if (IsGarbage())
	{
		return;
	}
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterComponent();
	if (UWorld* World = WorldFromContextObject(this))
	{
		World->WorldTimerManagerAccessor().ClearAllTimersForObject(this);
		World->FreeAtEndOfFrame(this);
	}
	// This mark makes a second call return early and bars registering again.
	MarkAsGarbage();
}

void UActorComponent::BeginDestroy()
{
	// An owner torn down with it needs no tidying.
	if (OwnerPrivate && !OwnerPrivate->HasAnyFlags(RF_BeginDestroyed))
	{
		OwnerPrivate->RemoveOwnedComponent(this);
	}
	Super::BeginDestroy();
}
