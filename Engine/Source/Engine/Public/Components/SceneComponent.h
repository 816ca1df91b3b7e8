#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

// A component with a place in the world: a transform relative to the component it is attached to
// (to the world when it has no parent), and children that follow it.
UCLASS()
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent();
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer);

	bool bHiddenInGame = false;

	// Attachment while the owner is being built: the relative transform is kept, so the component
	// moves to where its parent puts it. A parent that would close a loop is refused.
	void AttachDuringConstruction(USceneComponent* InParent, FName InSocketName = NAME_None);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

	// Without a parent the world values are the relative ones, read back exactly as set.
	FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }
	FRotator GetComponentRotation() const;
	const FTransform& GetComponentTransform() const
	{
		if (IsComponentToWorldBehind())
		{
			CatchUpWithParent();
		}
		return ComponentToWorld;
	}
	FVector GetComponentScale() const { return GetComponentTransform().GetScale3D(); }
	FVector GetForwardVector() const { return GetComponentTransform().GetRotation().GetForwardVector(); }
	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetRelativeScale3D() const { return RelativeScale3D; }

	void SetRelativeLocation(FVector NewLocation);
	void SetRelativeRotation(FRotator NewRotation);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform);
	void SetWorldLocation(FVector NewLocation);
	void SetWorldRotation(FRotator NewRotation);
	void SetWorldScale3D(FVector NewScale3D);
	void SetWorldTransform(const FTransform& NewTransform);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation);

	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	bool IsVisible() const { return bVisible; }
	void SetHiddenInGame(bool bNewHidden) { bHiddenInGame = bNewHidden; }

	// The world transform that children attached at the socket follow. A plain component has no
	// sockets: every child follows the component itself.
	virtual FTransform GetSocketTransform(FName InSocketName) const { return GetComponentTransform(); }
	// Parent and children that stay lose it; a child keeps where it stands in the world.
	virtual void BeginDestroy() override;

protected:
	// Recomputes this component's world transform from its parent's, then its children's.
	void UpdateComponentToWorld();
	// After this component's world transform changed, before its children's change.
	virtual void OnUpdateTransform() {}
	// Whether OnUpdateTransform has work to do now; a class that overrides the one overrides the
	// other, and calls TransformUpdateWorkChanged when the answer may have turned to true.
	virtual bool HasTransformUpdateWork() const { return false; }
	void TransformUpdateWorkChanged() { UpdateWaitsForParent(); }
	// Whether this component's sockets follow its world transform alone. A class whose sockets
	// read anything else (an arm's length) clears it: its children are then always updated.
	bool bSocketsFollowComponentTransform = true;

private:
	// Where the parent puts this component: its socket's transform, or the world without a parent.
	FTransform ParentSocketTransform() const;
	// What follows a new ComponentToWorld: the serial, OnUpdateTransform, the children, the waiting.
	void ComponentToWorldChanged();
	bool IsComponentToWorldBehind() const
	{
		return bWaitsForParent && AttachParent->ComponentToWorldSerial != ParentSerialSeen;
	}
	void CatchUpWithParent() const;
	// Settles whether this component waits for its parent, after anything that may change it.
	// Inline, for the roots that never wait and are moved many times a frame.
	void UpdateWaitsForParent()
	{
		if (AttachParent)
		{
			UpdateWaitsForChildOfParent();
		}
	}
	void UpdateWaitsForChildOfParent();
	FVector WorldToRelativeLocation(const FVector& WorldLocation) const;
	FRotator WorldToRelativeRotation(const FRotator& WorldRotation) const;
	FVector WorldToRelativeScale(const FVector& WorldScale) const;

	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	FVector RelativeScale3D = FVector::OneVector;
	// RelativeRotation as a quaternion, made again only when the rotation changes: most moves
	// change the location alone.
	FRotator RelativeRotationOfQuat = FRotator::ZeroRotator;
	FQuat RelativeQuat = FQuat(FRotator::ZeroRotator);
	mutable FTransform ComponentToWorld;
	// Grows whenever ComponentToWorld is worked out again.
	mutable uint64 ComponentToWorldSerial = 0;
	// A child without children of its own and with nothing to do when it moves (no
	// HasTransformUpdateWork) waits for its parent: the parent's moves do not update it, and it
	// works its world transform out from the parent's socket when it is next read, if the
	// parent's serial grew since ParentSerialSeen. A mesh under a moving root costs nothing until
	// something looks at it, and reads what an update would have left: nothing the result depends
	// on changes without the serial growing.
	bool bWaitsForParent = false;
	mutable uint64 ParentSerialSeen = 0;
	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	TArray<USceneComponent*> AttachChildren;
	// The children that do not wait, in attachment order: those a move updates. Made again before
	// the next move once a child starts or stops waiting, or the children change.
	TArray<USceneComponent*> ChildrenToUpdate;
	bool bChildrenToUpdateChanged = false;
	bool bVisible = true;
};
