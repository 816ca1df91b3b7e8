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
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	FRotator GetComponentRotation() const;
	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const { return ComponentToWorld.GetRotation().GetForwardVector(); }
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
	virtual FTransform GetSocketTransform(FName InSocketName) const { return ComponentToWorld; }
	// Parent and children that stay lose it; a child keeps where it stands in the world.
	virtual void BeginDestroy() override;

protected:
	// Recomputes this component's world transform from its parent's, then its children's.
	void UpdateComponentToWorld();
	// After this component's world transform changed, before its children's change.
	virtual void OnUpdateTransform() {}

private:
	// Where the parent puts this component: its socket's transform, or the world without a parent.
	FTransform ParentSocketTransform() const;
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
	FTransform ComponentToWorld;
	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	TArray<USceneComponent*> AttachChildren;
	bool bVisible = true;
};
