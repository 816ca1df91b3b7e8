/*
 * Keeps each component's world transform in step with its relative one and its parent's. Setters
 * store relative values, converting world ones first, and ComponentToWorldChanged then raises the
 * serial, runs the update hook and pushes the change to the children. A childless component with
 * no work to do on a move may instead wait: its parent skips it, and CatchUpWithParent works out
 * the transform later, recording the parent's serial it has seen.
 */
#include "Components/SceneComponent.h"

USceneComponent::USceneComponent() = default;

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// A null parent detaches. The relative values are kept, so the component moves to the same offset
// under its new parent.
void USceneComponent::AttachDuringConstruction(USceneComponent* InParent, FName InSocketName)
{
	// Refuses a parent that is this component or hangs below it, as the cycle would make updates
	// recurse without end.
	for (const USceneComponent* Ancestor = InParent; Ancestor; Ancestor = Ancestor->AttachParent)
	{
		if (Ancestor == this)
		{
			return;
		}
	}
	USceneComponent* const OldParent = AttachParent;
	if (OldParent)
	{
		// Worked out in full below, under the new parent.
		bWaitsForParent = false;
		OldParent->AttachChildren.Remove(this);
		OldParent->bChildrenToUpdateChanged = true;
	}
	AttachParent = InParent;
	AttachSocketName = InParent ? InSocketName : FName();
	if (InParent)
	{
		InParent->AttachChildren.Add(this);
		InParent->bChildrenToUpdateChanged = true;
		// A parent no longer waits for its own.
		InParent->UpdateWaitsForParent();
	}
	UpdateComponentToWorld();
	if (OldParent)
	{
		// Losing its last child may let the old parent wait for its own parent.
		OldParent->UpdateWaitsForParent();
	}
}

void USceneComponent::BeginDestroy()
{
	if (AttachParent && !AttachParent->HasAnyFlags(RF_BeginDestroyed))
	{
		AttachParent->AttachChildren.Remove(this);
		AttachParent->bChildrenToUpdateChanged = true;
	}
	for (USceneComponent* Child : AttachChildren)
	{
		if (!Child->HasAnyFlags(RF_BeginDestroyed))
		{
			// Read while the parent link still stands, so the child can be put back in the same
			// place as a root.
			const FTransform WorldTransform = Child->GetComponentTransform();
			// Cleared before the link, because a waiting component that stops waiting reads
			// AttachParent.
			Child->bWaitsForParent = false;
			Child->AttachParent = nullptr;
			Child->AttachSocketName = FName();
			Child->SetWorldTransform(WorldTransform);
		}
	}
	Super::BeginDestroy();
}

FRotator USceneComponent::GetComponentRotation() const
{
	// A root keeps the rotator it was given; going through the quaternion would round it.
	return AttachParent ? GetComponentTransform().Rotator() : RelativeRotation;
}

void USceneComponent::SetRelativeLocation(FVector NewLocation)
{
	RelativeLocation = NewLocation;
	if (AttachParent)
	{
		UpdateComponentToWorld();
		return;
	}
	// A root's world transform is its relative one: its rotation and scale are those the last
	// update set, and only its location changes.
	ComponentToWorld.SetTranslation(NewLocation);
	ComponentToWorldChanged();
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation)
{
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	RelativeScale3D = NewScale3D;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	RelativeLocation = NewTransform.GetLocation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldLocation(FVector NewLocation)
{
	SetRelativeLocation(WorldToRelativeLocation(NewLocation));
}

void USceneComponent::SetWorldRotation(FRotator NewRotation)
{
	SetRelativeRotation(WorldToRelativeRotation(NewRotation));
}

void USceneComponent::SetWorldScale3D(FVector NewScale3D)
{
	SetRelativeScale3D(WorldToRelativeScale(NewScale3D));
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
	// The three conversions read the parent alone, so one update at the end serves them all.
	RelativeLocation = WorldToRelativeLocation(NewTransform.GetLocation());
	RelativeRotation = WorldToRelativeRotation(NewTransform.Rotator());
	RelativeScale3D = WorldToRelativeScale(NewTransform.GetScale3D());
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation)
{
	RelativeLocation = WorldToRelativeLocation(NewLocation);
	RelativeRotation = WorldToRelativeRotation(NewRotation);
	UpdateComponentToWorld();
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	bVisible = bNewVisibility;
	if (bPropagateToChildren)
	{
		for (USceneComponent* Child : AttachChildren)
		{
			Child->SetVisibility(bNewVisibility, true);
		}
	}
}

FTransform USceneComponent::ParentSocketTransform() const
{
	return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
}

FVector USceneComponent::WorldToRelativeLocation(const FVector& WorldLocation) const
{
	return AttachParent ? ParentSocketTransform().InverseTransformPosition(WorldLocation) : WorldLocation;
}

FRotator USceneComponent::WorldToRelativeRotation(const FRotator& WorldRotation) const
{
	if (!AttachParent)
	{
		return WorldRotation;
	}
	// World = Parent * Relative, so Relative = Parent^-1 * World.
	return (ParentSocketTransform().GetRotation().Inverse() * FQuat(WorldRotation)).Rotator();
}

FVector USceneComponent::WorldToRelativeScale(const FVector& WorldScale) const
{
	// Scales multiply down the chain: world 6 under a parent of 2 needs relative 3.
	return AttachParent ? WorldScale * FTransform::GetSafeScaleReciprocal(ParentSocketTransform().GetScale3D())
						: WorldScale;
}

void USceneComponent::UpdateComponentToWorld()
{
	// RelativeRotationOfQuat is the rotator RelativeQuat was made from, so a move without a turn
	// skips the conversion.
	if (!(RelativeRotationOfQuat == RelativeRotation))
	{
		RelativeQuat = FQuat(RelativeRotation);
		RelativeRotationOfQuat = RelativeRotation;
	}
	const FTransform RelativeTransform(RelativeQuat, RelativeLocation, RelativeScale3D);
	// The left transform applies first: offset (10, 0, 0) under an unscaled parent at (100, 0, 0)
	// with yaw 90 lands at (100, 10, 0).
	ComponentToWorld = AttachParent ? RelativeTransform * ParentSocketTransform() : RelativeTransform;
	ComponentToWorldChanged();
}

void USceneComponent::ComponentToWorldChanged()
{
	++ComponentToWorldSerial;
	OnUpdateTransform();
	if (bChildrenToUpdateChanged)
	{
		bChildrenToUpdateChanged = false;
		ChildrenToUpdate.Reset();
		for (USceneComponent* Child : AttachChildren)
		{
			if (!Child->bWaitsForParent)
			{
				ChildrenToUpdate.Add(Child);
			}
		}
	}
	// By index: an update may change which children wait, which takes effect at the next move.
	for (int32 Index = 0; Index < ChildrenToUpdate.Num(); ++Index)
	{
		ChildrenToUpdate[Index]->UpdateComponentToWorld();
	}
	UpdateWaitsForParent();
}

void USceneComponent::CatchUpWithParent() const
{
	ComponentToWorld = FTransform(RelativeQuat, RelativeLocation, RelativeScale3D) * ParentSocketTransform();
	++ComponentToWorldSerial;
	ParentSerialSeen = AttachParent->ComponentToWorldSerial;
}

void USceneComponent::UpdateWaitsForChildOfParent()
{
	// Asking for no children keeps catching up one level deep: a waiting component's parent has a
	// child, so it is itself kept up to date by pushes.
	const bool bWaits = AttachParent && AttachParent->bSocketsFollowComponentTransform && AttachChildren.IsEmpty()
		&& !HasTransformUpdateWork();
	if (bWaits == bWaitsForParent)
	{
		return;
	}
	if (bWaits)
	{
		// Pushes have kept the transform current until now, so the parent's present serial counts
		// as seen.
		ParentSerialSeen = AttachParent->ComponentToWorldSerial;
	}
	else
	{
		// Called for its effect: pending parent moves are taken in while the component still
		// counts as waiting.
		GetComponentTransform();
	}
	bWaitsForParent = bWaits;
	// The parent's list of children to push to leaves out waiting ones, so it must be rebuilt.
	AttachParent->bChildrenToUpdateChanged = true;
}
