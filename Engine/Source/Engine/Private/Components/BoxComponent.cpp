#include "Components/BoxComponent.h"

#include "Collision/ShapeSegmentTests.h"

UBoxComponent::UBoxComponent() = default;

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UBoxComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	return LineTraceBoxInComponentFrame(*this, OutHit, Start, End, GetScaledBoxExtent());
}
