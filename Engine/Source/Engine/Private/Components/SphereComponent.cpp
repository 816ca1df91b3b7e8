#include "Components/SphereComponent.h"

#include "Collision/ShapeSegmentTests.h"

USphereComponent::USphereComponent() = default;

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool USphereComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	const double Radius = GetScaledSphereRadius();
	return LineTraceInComponentFrame(*this, OutHit, Start, End,
		[Radius](const FVector& LocalStart, const FVector& LocalEnd, FShapeSegmentHit& LocalHit)
		{ return SegmentHitsSphere(LocalStart, LocalEnd, Radius, LocalHit); });
}
