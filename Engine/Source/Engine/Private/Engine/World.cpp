#include "Engine/World.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <utility>

namespace
{
// The tick state first: most actors and components never tick, and it is the one test that then
// needs reading.
bool ShouldActorTick(const AActor* Actor)
{
	return Actor && Actor->IsActorTickEnabled() && !Actor->IsGarbage() && !Actor->IsActorBeingDestroyed()
		&& Actor->HasActorBegunPlay();
}

void EndFrameSection(EWorldFrameSection Section)
{
	if (UWorld::FrameSectionEnded)
	{
		UWorld::FrameSectionEnded(Section);
	}
}

// By index over the handlers there at the start, each copied: a handler may add another.
void CallActorHandlers(const TArray<FWorldActorHandler>& Handlers, AActor* Actor)
{
	const int32 NumHandlers = Handlers.Num();
	for (int32 Index = 0; Index < NumHandlers; ++Index)
	{
		const FWorldActorHandler Handler = Handlers[Index];
		Handler(Actor);
	}
}

bool ShouldComponentTick(const UActorComponent* Component)
{
	return Component && Component->PrimaryComponentTick.IsTickFunctionEnabled() && !Component->IsGarbage()
		&& Component->HasBegunPlay() && Component->IsActive();
}
}

FWorldFrameSectionHook UWorld::FrameSectionEnded = nullptr;

UWorld::UWorld() = default;

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWorld* UWorld::CreateWorld(FName Name)
{
	UPackage* Package = CreatePackage(*(FString("/Temp/") + Name.ToString()));
	UWorld* World = NewObject<UWorld>(Package, UWorld::StaticClass(), Name);

	TArray<UObject*> Classes;
	GetObjectsOfClass(UClass::StaticClass(), Classes);
	for (UObject* Object : Classes)
	{
		UClass* Class = static_cast<UClass*>(Object);
		if (Class->IsChildOf(UWorldSubsystem::StaticClass()) && Class->IsNative() && !Class->HasAnyClassFlags(CLASS_Abstract))
		{
			World->Subsystems.Add(NewObject<UWorldSubsystem>(World, Class));
		}
	}
	// Only once all exist, so that one subsystem can look another up as it initializes.
	for (UWorldSubsystem* Subsystem : World->Subsystems)
	{
		Subsystem->Initialize();
	}
	return World;
}

void UWorld::DestroyWorld()
{
	bTearingDown = true;
	const TArray<AActor*> PlayingActors = Actors;
	for (AActor* Actor : PlayingActors)
	{
		if (IsValid(Actor) && Actor->HasActorBegunPlay() && !Actor->IsActorBeingDestroyed())
		{
			Actor->EndPlay(EEndPlayReason::RemovedFromWorld);
		}
	}
	for (int32 Index = Subsystems.Num() - 1; Index >= 0; --Index)
	{
		Subsystems[Index]->Deinitialize();
	}

	UPackage* Package = GetPackage();
	DestroyObjectsWithin(this);
	// Takes the world itself, and whatever else was made in its package. Nothing of this object
	// may be touched after it.
	DestroyObjectsWithin(Package);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& Params)
{
	if (bTearingDown || !Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	AActor* Actor = static_cast<AActor*>(StaticConstructObject(Class, this, Params.Name));
	if (!Actor)
	{
		return nullptr;
	}
	Actors.Add(Actor);
	if (Transform)
	{
		Actor->SetActorTransform(*Transform);
	}
	Actor->RegisterAllComponents();
	CallActorHandlers(SpawnedHandlers, Actor);
	if (Params.bDeferConstruction)
	{
		Actor->bHasFinishedSpawning = false;
	}
	else if (bBegunPlay)
	{
		Actor->DispatchBeginPlay();
	}
	return Actor;
}

void UWorld::AddOnActorSpawnedHandler(FWorldActorHandler Handler)
{
	if (Handler)
	{
		SpawnedHandlers.Add(std::move(Handler));
	}
}

void UWorld::AddOnActorDestroyedHandler(FWorldActorHandler Handler)
{
	if (Handler)
	{
		DestroyedHandlers.Add(std::move(Handler));
	}
}

void UWorld::RemoveActor(AActor* Actor)
{
	if (!bTearingDown)
	{
		CallActorHandlers(DestroyedHandlers, Actor);
	}
	Actors.Remove(Actor);
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set first: an actor spawned by another's BeginPlay begins as it spawns, and the loop then
	// finds it already begun.
	bBegunPlay = true;
	const TArray<AActor*> ActorsToBegin = Actors;
	for (AActor* Actor : ActorsToBegin)
	{
		if (IsValid(Actor))
		{
			Actor->DispatchBeginPlay();
		}
	}
}

// A frame, in this order:
//   the clocks: WorldFrameDeltaSeconds = DeltaSeconds, WorldClockSeconds += DeltaSeconds, and the
//      timer manager's clock with them, so a timer set in any phase counts from this frame's time;
//   1. input steps, 2. audio steps, each in the order they were added;
//   3. the actors whose tick is enabled, in spawn order, then the active ticking components of
//      each actor, actor by actor in spawn order;
//   4. the timers that came due;
//   then what was destroyed is freed.
// Game code relies on this order.
void UWorld::StepFrame(float DeltaSeconds)
{
	++FrameCounter;
	WorldFrameDeltaSeconds = DeltaSeconds;
	WorldClockSeconds += DeltaSeconds;
	TimerManager.StartFrame(WorldClockSeconds);
	RunFrameSteps(InputSteps, DeltaSeconds);
	EndFrameSection(EWorldFrameSection::Input);
	RunFrameSteps(AudioSteps, DeltaSeconds);
	EndFrameSection(EWorldFrameSection::Audio);
	TickActors(DeltaSeconds);
	EndFrameSection(EWorldFrameSection::ActorTicks);
	TimerManager.RunDueTimers();
	EndFrameSection(EWorldFrameSection::Timers);
	FreeDestroyedObjects();
	EndFrameSection(EWorldFrameSection::Frees);
}

void UWorld::FreeDestroyedObjects()
{
	if (ObjectsToFree.IsEmpty())
	{
		return;
	}
	// Taken out first: what is torn down may destroy more, which then waits for the next frame.
	std::swap(ObjectsToFree, ObjectsBeingFreed);
	ObjectsToFree.Reset();
	DestroyObjects(ObjectsBeingFreed);
	ObjectsBeingFreed.Reset();
}

void UWorld::AddFrameStep(EWorldFramePhase Phase, UObject* Owner, std::function<void(float DeltaSeconds)> Step)
{
	if (!IsValid(Owner) || !Step)
	{
		return;
	}
	TArray<FFrameStep>& Steps = Phase == EWorldFramePhase::Input ? InputSteps : AudioSteps;
	Steps.Add({FWeakObjectPtr(Owner), std::move(Step)});
}

void UWorld::RunFrameSteps(TArray<FFrameStep>& Steps, float DeltaSeconds)
{
	// Steps added while these run wait for the next frame.
	const int32 NumSteps = Steps.Num();
	bool bAnyOwnerGone = false;
	for (int32 Index = 0; Index < NumSteps; ++Index)
	{
		if (!Steps[Index].Owner.IsValid())
		{
			bAnyOwnerGone = true;
			continue;
		}
		// A copy: adding a step while it runs may move the array, and the function with it.
		const std::function<void(float)> Step = Steps[Index].Step;
		Step(DeltaSeconds);
	}
	if (bAnyOwnerGone)
	{
		Steps.RemoveAll([](const FFrameStep& Entry) { return !Entry.Owner.IsValid(); });
	}
}

void UWorld::TickActors(float DeltaSeconds)
{
	// Updates may spawn or destroy actors: those spawned wait for the next frame, those destroyed
	// are skipped. The copy keeps its memory from frame to frame.
	ActorsToTick.Reset();
	ActorsToTick.Append(Actors);
	for (AActor* Actor : ActorsToTick)
	{
		if (ShouldActorTick(Actor))
		{
			Actor->ActorFrameUpdate(DeltaSeconds);
		}
	}
	for (AActor* Actor : ActorsToTick)
	{
		if (!IsValid(Actor))
		{
			continue;
		}
		// By index: a component's update may add components to its owner.
		const int32 NumComponents = Actor->GetComponents().Num();
		for (int32 Index = 0; Index < NumComponents; ++Index)
		{
			UActorComponent* Component = Actor->GetComponents()[Index];
			if (ShouldComponentTick(Component))
			{
				Component->TickComponent(DeltaSeconds);
			}
		}
	}
}

UWorldSubsystem* UWorld::FindSubsystem(const UClass* Class) const
{
	for (UWorldSubsystem* Subsystem : Subsystems)
	{
		if (Subsystem->IsA(Class))
		{
			return Subsystem;
		}
	}
	return nullptr;
}
