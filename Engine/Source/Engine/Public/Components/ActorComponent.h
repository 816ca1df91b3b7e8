#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

// A part of an actor: made with the actor as its outer, it joins the actor's component list at
// once and plays while the actor does.
UCLASS()
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent();
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer);

	FTickFunction PrimaryComponentTick;
	// Activates the component when its owner begins play (at once if the owner already has).
	bool bAutoActivate = true;

	AActor* GetOwner() const { return OwnerPrivate; }

	// A registered component is part of its owner's world: a primitive takes part in its traces.
	// The world registers an actor's components as it spawns the actor, and those made later as
	// they are made; destroying the actor unregisters them. A component of an actor in no world
	// is never registered.
	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return RegisteredWorld != nullptr; }
	// The world this component is registered in, or null.
	UWorld* GetRegisteredWorld() const { return RegisteredWorld; }

	void SetAutoActivate(bool bNewAutoActivate) { bAutoActivate = bNewAutoActivate; }
	void SetActive(bool bNewActive, bool bReset = false);
	// bReset asks a component that is already active to start over; the base has nothing to restart.
	virtual void Activate(bool bReset = false);
	virtual void Deactivate();
	bool IsActive() const { return bIsActive; }

	// Called by the owner as it begins play, or when the component is made for an owner that
	// already plays.
	void DispatchBeginPlay();
	virtual void BeginPlay() {}
	virtual void EndPlay(EEndPlayReason Reason);
	bool HasBegunPlay() const { return bHasBegunPlay; }
	// The per-frame update of a component that can tick, is active and plays.
	virtual void TickComponent(float DeltaTime) {}

	// Ends the component's play, unregisters it and clears its timers; weak pointers to it read
	// null at once and its world frees it at the end of the frame, its owner letting go of it then.
	void DestroyComponent();
	virtual void BeginDestroy() override;

	// A component made after its owner began play begins here, once its class's defaults are in.
	virtual void PostInitProperties() override;

protected:
	virtual void OnRegister() {}
	virtual void OnUnregister() {}

private:
	void JoinOwner();

	AActor* OwnerPrivate = nullptr;
	UWorld* RegisteredWorld = nullptr;
	bool bIsActive = false;
	bool bHasBegunPlay = false;
};
