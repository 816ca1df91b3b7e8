/*
 * Keeps a component's box in the world's collision broad phase in step with its state.
 * Registering, moving or changing the collision mode leads to UpdateCollisionBounds, which adds,
 * moves or removes the proxy. BroadPhaseProxy is INDEX_NONE while there is no box.
 */
#include "Components/PrimitiveComponent.h"

#include "Engine/World.h"

UPrimitiveComponent::UPrimitiveComponent() = default;

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
	UpdateCollisionBounds();
}

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	return false;
}

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	UpdateCollisionBounds();
}

void UPrimitiveComponent::OnUnregister()
{
	if (BroadPhaseProxy != INDEX_NONE)
	{
		// The world is still set here; UnregisterComponent clears it after this returns.
		GetRegisteredWorld()->CollisionBroadPhaseAccessor().RemoveProxy(BroadPhaseProxy);
		BroadPhaseProxy = INDEX_NONE;
		TransformUpdateWorkChanged();
	}
	Super::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform()
{
	Super::OnUpdateTransform();
	UpdateCollisionBounds();
}

bool UPrimitiveComponent::HasTransformUpdateWork() const
{
	// A box must follow each move at once, so a component with one may not wait for its parent.
	return BroadPhaseProxy != INDEX_NONE;
}

void UPrimitiveComponent::BeginDestroy()
{
	// A component torn down with its world, or destroyed on its own, leaves no box behind.
	UnregisterComponent();
	Super::BeginDestroy();
}

void UPrimitiveComponent::UpdateCollisionBounds()
{
	// Sizes may be set before registration; OnRegister then builds the box from them.
	if (!IsRegistered())
	{
		return;
	}
	FCollisionBroadPhase& BroadPhase = GetRegisteredWorld()->CollisionBroadPhaseAccessor();
	// Traces pass over what takes no part in queries, so it needs no box, however often it moves.
	const FBox Bounds = CollisionEnabledHasQuery(CollisionEnabled) ? CalcCollisionBounds() : FBox();
	if (!Bounds.IsValid)
	{
		if (BroadPhaseProxy != INDEX_NONE)
		{
			BroadPhase.RemoveProxy(BroadPhaseProxy);
			BroadPhaseProxy = INDEX_NONE;
			// Reported after the proxy field changes, as HasTransformUpdateWork reads it.
			TransformUpdateWorkChanged();
		}
	}
	else if (BroadPhaseProxy == INDEX_NONE)
	{
		BroadPhaseProxy = BroadPhase.AddProxy(this, Bounds);
		TransformUpdateWorkChanged();
	}
	else
	{
		BroadPhase.MoveProxy(BroadPhaseProxy, Bounds);
	}
}
