/*
 * Bounds and traces a static mesh component as one box sized from its mesh. With no mesh the
 * bounds are invalid, which takes the component out of the broad phase, and traces miss.
 */
#include "Components/StaticMeshComponent.h"

#include "Collision/ShapeBounds.h"
#include "Collision/ShapeSegmentTests.h"
#include "Engine/StaticMesh.h"

UStaticMeshComponent::UStaticMeshComponent() = default;

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (StaticMesh.Get() == NewMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	UpdateCollisionBounds();
	return true;
}

FBox UStaticMeshComponent::CalcCollisionBounds() const
{
	// Extent (50, 50, 50) at scale (-2, 1, 1) gives (100, 50, 50).
	return StaticMesh ? BoxShapeBounds(GetComponentTransform(), StaticMesh->BoxExtent * GetComponentScale().GetAbs()) : FBox();
}

bool UStaticMeshComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	if (!StaticMesh)
	{
		return false;
	}
	return LineTraceBoxInComponentFrame(*this, OutHit, Start, End, StaticMesh->BoxExtent * GetComponentScale().GetAbs());
}
