/*
 * Gives a box component its collision: the bounds and the exact trace both use the scaled extent,
 * so they describe the same box.
 */
#include "Components/BoxComponent.h"

#include "Collision/ShapeBounds.h"
#include "Collision/ShapeSegmentTests.h"

UBoxComponent::UBoxComponent() = default;

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	// The bounds follow from the extent, so they are renewed with it.
	UpdateCollisionBounds();
}

FBox UBoxComponent::CalcCollisionBounds() const
{
	return BoxShapeBounds(GetComponentTransform(), GetScaledBoxExtent());
}

bool UBoxComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	return LineTraceBoxInComponentFrame(*this, OutHit, Start, End, GetScaledBoxExtent());
}
