/*
 * Takes an actor from spawning through play to destruction, and answers for its transform through
 * the root component. The flags bHasFinishedSpawning, bActorHasBegunPlay and
 * bActorIsBeingDestroyed guard the stages, so repeated or nested calls do nothing. The world is
 * found as the actor's outer; it starts play, supplies the timers and frees the actor after
 * Destroy.
 */
#include "GameFramework/Actor.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <cstdlib>

AActor::AActor() = default;

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWorld* AActor::ActorWorldAccessor() const
{
	// Null when the outer is not a world; callers here handle that case.
	return Cast<UWorld>(GetOuter());
}

FTimerManager& AActor::ActorTimerManagerAccessor() const
{
	UWorld* World = ActorWorldAccessor();
	if (!World)
	{
		// Only a world spawns actors; one outside any world has no clock to run timers on.
		std::fprintf(stderr, "Fatal error: %s is in no world and has no timer manager\n", *GetPathName());
		std::fflush(stderr);
		// The return type is a reference, so there is no null to hand back.
		std::abort();
	}
	return World->WorldTimerManagerAccessor();
}

void AActor::FinishSpawning(const FTransform& Transform)
{
	// Acts only on an actor spawned with bDeferConstruction; for others the flag is already true
	// and the transform is ignored.
	if (bHasFinishedSpawning || bActorIsBeingDestroyed)
	{
		return;
	}
	// Must come before DispatchBeginPlay, which refuses an unfinished actor.
	bHasFinishedSpawning = true;
	SetActorTransform(Transform);
	const UWorld* World = ActorWorldAccessor();
	// In a world that has not begun, the actor waits for UWorld::BeginPlay to start it.
	if (World && World->HasBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay || bActorIsBeingDestroyed || !bHasFinishedSpawning)
	{
		return;
	}
	// Set before the call, so a nested dispatch returns at once and a Destroy made inside
	// BeginPlay still runs EndPlay.
	bActorHasBegunPlay = true;
	BeginPlay();
}

void AActor::BeginPlay()
{
	PrimaryActorTick.RegisterTickFunction();
	// A component made by another component's BeginPlay begins on its own, when it is made. One
	// that destroyed itself already (a sound that ended) stays gone.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component))
		{
			Component->DispatchBeginPlay();
		}
	}
}

void AActor::EndPlay(EEndPlayReason Reason)
{
	// Walks a copy, because a component's EndPlay may change the owned list.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(Reason);
		}
	}
}

void AActor::Destroy()
{
	if (bActorIsBeingDestroyed || IsGarbage())
	{
		return;
	}
	// Set before EndPlay, so a Destroy called from there returns instead of starting over.
	bActorIsBeingDestroyed = true;
	if (bActorHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterAllComponents();
	UWorld* World = ActorWorldAccessor();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (World)
		{
			// Due timers run before the frame's frees, so one left here could still fire on a
			// destroyed component.
			World->WorldTimerManagerAccessor().ClearAllTimersForObject(Component);
		}
		Component->MarkAsGarbage();
	}
	if (World)
	{
		World->WorldTimerManagerAccessor().ClearAllTimersForObject(this);
		// The destroyed handlers run inside this call, while the actor itself is not yet marked as
		// garbage.
		World->RemoveActor(this);
		// The memory stays until the end of the frame because UWorld::TickActors may still hold
		// the pointer in its copy; it skips the actor by its garbage mark.
		World->FreeAtEndOfFrame(this);
	}
	MarkAsGarbage();
}

void AActor::RegisterAllComponents()
{
	bHasRegisteredAllComponents = true;
	// By index: registering may make components.
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		OwnedComponents[Index]->RegisterComponent();
	}
}

void AActor::UnregisterAllComponents()
{
	bHasRegisteredAllComponents = false;
	for (UActorComponent* Component : OwnedComponents)
	{
		Component->UnregisterComponent();
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
	// Without this the root pointer would go on naming a component the actor no longer owns.
	if (RootComponent == Component)
	{
		RootComponent = nullptr;
	}
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Only a component of this actor may be root. Null is accepted and clears it.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

UActorComponent* AActor::GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	const UClass* Wanted = ComponentClass.Get();
	if (!Wanted)
	{
		return nullptr;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		// With several matches, the earliest in the owned list wins.
		if (IsValid(Component) && Component->IsA(Wanted))
		{
			return Component;
		}
	}
	return nullptr;
}

FRotator AActor::GetActorRotation() const
{
	// An actor without a root has no placement of its own, so the getters return neutral values:
	// zero rotation, the identity transform, a scale of one.
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The root holds the position, so without one there is nothing to move and false tells the
	// caller so.
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation);
	return true;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

bool AActor::K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics)
{
	return SetActorRotation(NewRotation, bTeleportPhysics ? ETeleportType::TeleportPhysics : ETeleportType::None);
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform);
	return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

float AActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	AActor* DamageCauser)
{
	// The base reports the full amount as taken and keeps no health; what damage does is left to
	// overrides.
	return DamageAmount;
}
