#pragma once

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

class AController;
class FTimerManager;
class UActorComponent;
class USceneComponent;
class UWorld;
struct FDamageEvent;
struct FHitResult;

// Something placed in a world. It lives inside the world that spawned it (its outer), stands where
// its root component stands and is updated every frame when its tick is enabled.
UCLASS(config=Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	explicit AActor(const FObjectInitializer& ObjectInitializer);

	FActorTickFunction PrimaryActorTick;

	UWorld* ActorWorldAccessor() const;
	FTimerManager& ActorTimerManagerAccessor() const;

	// Ends a deferred spawn: places the actor at Transform and, if its world plays already, begins
	// its play. Does nothing for an actor whose spawn is finished.
	void FinishSpawning(const FTransform& Transform);
	bool HasActorFinishedSpawning() const { return bHasFinishedSpawning; }

	// Called by the world: marks the actor as playing, then runs BeginPlay. An actor whose spawn
	// is deferred waits for FinishSpawning.
	void DispatchBeginPlay();
	// The base settles the tick's enabled state and begins the components.
	virtual void BeginPlay();
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	// The base ends the components' play.
	virtual void EndPlay(EEndPlayReason Reason);
	// The per-frame update, for an actor whose tick is enabled.
	virtual void ActorFrameUpdate(float DeltaSeconds) {}

	// Ends play, clears the actor's timers and takes it out of its world at once. Weak pointers to
	// it and its components read null from then on; the world frees them at the end of the frame.
	void Destroy();
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	// Registers every component made so far, and those made from now on as they are made; the
	// world calls it as it spawns the actor.
	void RegisterAllComponents();
	void UnregisterAllComponents();
	bool HasActorRegisteredAllComponents() const { return bHasRegisteredAllComponents; }

	USceneComponent* GetRootComponent() const { return RootComponent; }
	// Only a scene component this actor owns can be its root.
	bool SetRootComponent(USceneComponent* NewRootComponent);
	// Every component made inside this actor, in the order they were made, including those that
	// destroyed themselves since, until the world frees them at the end of the frame.
	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	// The first live component of the class or a subclass, in the order they were made.
	UActorComponent* GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const;
	template <class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(GetComponentByClass(T::StaticClass()));
	}

	// Placement goes through the root component; an actor without one stays at the origin. Sweeps
	// are not supported: bSweep is ignored and the hit result left untouched.
	// Inline: the game reads where its actors stand many times a frame.
	FVector GetActorLocation() const
	{
		return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
	}
	FRotator GetActorRotation() const;
	FTransform GetActorTransform() const;
	FVector GetActorScale3D() const;
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);

	void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
	bool IsHidden() const { return bHidden; }
	void SetActorEnableCollision(bool bNewActorEnableCollision) { bActorEnableCollision = bNewActorEnableCollision; }
	bool GetActorEnableCollision() const { return bActorEnableCollision; }
	void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }

	// Returns the damage taken; the base takes all of it.
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
		AActor* DamageCauser);

private:
	friend class UActorComponent;
	friend class UWorld;
	void AddOwnedComponent(UActorComponent* Component) { OwnedComponents.Add(Component); }
	void RemoveOwnedComponent(UActorComponent* Component);

	TArray<UActorComponent*> OwnedComponents;
	USceneComponent* RootComponent = nullptr;
	bool bActorHasBegunPlay = false;
	bool bHasFinishedSpawning = true;
	bool bHasRegisteredAllComponents = false;
	bool bActorIsBeingDestroyed = false;
	bool bHidden = false;
	bool bActorEnableCollision = true;
};
