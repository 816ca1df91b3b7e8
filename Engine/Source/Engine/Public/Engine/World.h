#pragma once

#include "Collision/CollisionBroadPhase.h"
#include "CoreMinimal.h"
#include "TimerManager.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include <functional>

#include "World.generated.h"

class AActor;
class UWorldSubsystem;

struct FActorSpawnParameters
{
	// The actor's object name; none lets the world name it after its class.
	FName Name;
	// The actor waits for AActor::FinishSpawning before it begins play.
	bool bDeferConstruction = false;
};

// The frame phases that plug-ins hook into, ahead of the actors' updates.
enum class EWorldFramePhase : uint8
{
	Input,
	Audio,
};

// The sections of a frame, in the order UWorld::StepFrame runs them.
enum class EWorldFrameSection : uint8
{
	Input,
	Audio,
	ActorTicks,
	Timers,
	Frees,
};

// Called as each section of any world's frame ends; profilers set it, nothing else does.
using FWorldFrameSectionHook = void (*)(EWorldFrameSection Section);

// Told of an actor that a world spawned, or of one destroyed in it.
using FWorldActorHandler = std::function<void(AActor* Actor)>;

// A level being played: its actors, its clocks and the frame loop that moves them.
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();
	explicit UWorld(const FObjectInitializer& ObjectInitializer);

	// A new world in a package of its own ("/Temp/<Name>"), with its subsystems initialized.
	static UWorld* CreateWorld(FName Name);
	// Ends play for every actor, deinitializes the subsystems, then tears down everything inside
	// the world and the world itself. Nothing may refer to any of it afterwards.
	void DestroyWorld();

	// Game time, and the length of the last frame.
	double WorldClockSeconds = 0.0;
	float WorldFrameDeltaSeconds = 0.f;

	// Null for a missing, abstract or non-actor class. The actor begins play at once if the world
	// already has, after its transform is set.
	AActor* SpawnActor(UClass* Class, const FTransform* Transform = nullptr, const FActorSpawnParameters& Params = {});
	template <class T>
	T* SpawnActor(UClass* Class = T::StaticClass(), const FTransform* Transform = nullptr,
		const FActorSpawnParameters& Params = {})
	{
		if (!Class || !Class->IsChildOf(T::StaticClass()))
		{
			return nullptr;
		}
		return static_cast<T*>(SpawnActor(Class, Transform, Params));
	}
	// As SpawnActor, except that the actor does not begin play until AActor::FinishSpawning, so
	// the caller can set its values (those exposed on spawn) first. It is in the world from now on.
	template <class T>
	T* SpawnActorDeferred(UClass* Class, const FTransform& Transform)
	{
		FActorSpawnParameters Params;
		Params.bDeferConstruction = true;
		return SpawnActor<T>(Class, &Transform, Params);
	}
	// The live actors in spawn order. Destroying an actor removes it at once, so loops that may
	// destroy actors go over a copy. A destroyed actor's memory is freed at the end of the frame
	// (or of the next frame, when it was destroyed between frames).
	const TArray<AActor*>& GetActors() const { return Actors; }
	// Handlers of every spawn from now on, as the actor enters the world (placed, before it begins
	// play), and of every Destroy, as it takes the actor out. The world's own end calls neither.
	// They last as long as the world and run in the order they were added.
	void AddOnActorSpawnedHandler(FWorldActorHandler Handler);
	void AddOnActorDestroyedHandler(FWorldActorHandler Handler);

	// Begins play for every actor in spawn order; actors spawned from then on begin as they spawn.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	// Runs one frame of DeltaSeconds. See the order in the definition.
	void StepFrame(float DeltaSeconds);
	// Frames stepped so far; during a frame, that frame is counted.
	uint64 GetFrameCounter() const { return FrameCounter; }
	static FWorldFrameSectionHook FrameSectionEnded;
	// Adds a step to a phase of every frame, after the steps already there. The step is dropped
	// once its owner is no longer valid.
	void AddFrameStep(EWorldFramePhase Phase, UObject* Owner, std::function<void(float DeltaSeconds)> Step);

	FTimerManager& WorldTimerManagerAccessor() { return TimerManager; }
	// The boxes of the registered primitive components, which traces go through.
	FCollisionBroadPhase& CollisionBroadPhaseAccessor() { return CollisionBroadPhase; }
	const FCollisionBroadPhase& CollisionBroadPhaseAccessor() const { return CollisionBroadPhase; }

	// The world's subsystem of class T (or of a subclass of it), or null.
	template <class T>
	T* SubsystemCollectionLookup() const
	{
		return static_cast<T*>(FindSubsystem(T::StaticClass()));
	}

private:
	friend class AActor;
	friend class UActorComponent;

	struct FFrameStep
	{
		FWeakObjectPtr Owner;
		std::function<void(float DeltaSeconds)> Step;
	};

	// Takes a destroyed actor out, telling the destroy handlers first.
	void RemoveActor(AActor* Actor);
	// Destroyed objects of this world (actors, components) are freed once the frame is over, when
	// nothing of the frame still holds them.
	void FreeAtEndOfFrame(UObject* Object) { ObjectsToFree.Add(Object); }
	void FreeDestroyedObjects();
	UWorldSubsystem* FindSubsystem(const UClass* Class) const;
	static void RunFrameSteps(TArray<FFrameStep>& Steps, float DeltaSeconds);
	void TickActors(float DeltaSeconds);

	TArray<AActor*> Actors;
	// The actors the frame under way updates.
	TArray<AActor*> ActorsToTick;
	TArray<UWorldSubsystem*> Subsystems;
	TArray<FFrameStep> InputSteps;
	TArray<FFrameStep> AudioSteps;
	TArray<UObject*> ObjectsToFree;
	// The objects being freed; it trades places with ObjectsToFree, so that neither gives its
	// memory up.
	TArray<UObject*> ObjectsBeingFreed;
	TArray<FWorldActorHandler> SpawnedHandlers;
	TArray<FWorldActorHandler> DestroyedHandlers;
	FTimerManager TimerManager;
	FCollisionBroadPhase CollisionBroadPhase;
	uint64 FrameCounter = 0;
	bool bBegunPlay = false;
	bool bTearingDown = false;
};
