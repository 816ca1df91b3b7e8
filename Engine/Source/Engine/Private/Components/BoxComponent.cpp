#include "Components/BoxComponent.h"

#include "Collision/ShapeSegmentTests.h"

UBoxComponent::UBoxComponent() = default;

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UBoxComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	const FVector Extent = GetScaledBoxExtent();
	return LineTraceInComponentFrame(*this, OutHit, Start, End,
		[&Extent](const FVector& LocalStart, const FVector& LocalEnd, FShapeSegmentHit& LocalHit)
		{ return SegmentHitsBox(LocalStart, LocalEnd, Extent, LocalHit); });
}
