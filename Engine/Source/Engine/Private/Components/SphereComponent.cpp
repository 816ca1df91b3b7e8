/*
 * Gives a sphere component its bounds and exact trace, both from the scaled radius. The trace
 * hands SegmentHitsSphere to the shared frame helper, which first moves the segment into the
 * component's frame.
 */
#include "Components/SphereComponent.h"

#include "Collision/ShapeBounds.h"
#include "Collision/ShapeSegmentTests.h"

USphereComponent::USphereComponent() = default;

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	// A negative radius is clamped, so -5 is stored as 0.
	SphereRadius = FMath::Max(0.f, InSphereRadius);
	UpdateCollisionBounds();
}

FBox USphereComponent::CalcCollisionBounds() const
{
	return SphereShapeBounds(GetComponentTransform(), GetScaledSphereRadius());
}

bool USphereComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	const double Radius = GetScaledSphereRadius();
	return LineTraceInComponentFrame(*this, OutHit, Start, End,
		[Radius](const FVector& LocalStart, const FVector& LocalEnd, FShapeSegmentHit& LocalHit)
		{ return SegmentHitsSphere(LocalStart, LocalEnd, Radius, LocalHit); });
}
