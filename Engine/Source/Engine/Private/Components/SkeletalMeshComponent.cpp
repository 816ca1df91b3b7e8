/*
 * Bounds and traces a skeletal mesh component as one box: the mesh's half extent times the
 * absolute component scale. Without a mesh there is no box, so the bounds are invalid and traces
 * miss.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Collision/ShapeBounds.h"
#include "Collision/ShapeSegmentTests.h"
#include "UObject/UObjectGlobals.h"

USkeletalMeshComponent::USkeletalMeshComponent() = default;

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkeletalMeshComponent::SetSkeletalMeshAsset(USkeletalMesh* NewMesh)
{
	SkeletalMeshAsset = NewMesh;
	UpdateCollisionBounds();
}

FBox USkeletalMeshComponent::CalcCollisionBounds() const
{
	return SkeletalMeshAsset ? BoxShapeBounds(GetComponentTransform(), SkeletalMeshAsset->BoxExtent * GetComponentScale().GetAbs())
							 : FBox();
}

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
	// Each call with a class makes a new instance with this component as its outer; null clears
	// it.
	AnimScriptInstance = NewClass ? NewObject<UAnimInstance>(this, NewClass) : nullptr;
}

bool USkeletalMeshComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	if (!SkeletalMeshAsset)
	{
		return false;
	}
	return LineTraceBoxInComponentFrame(*this, OutHit, Start, End, SkeletalMeshAsset->BoxExtent * GetComponentScale().GetAbs());
}
