/*
 * Gives a capsule component its size, bounds and exact trace. The single-value setters go through
 * SetCapsuleSize, which keeps the half height, hemispheres included, no smaller than the radius;
 * the scaled getter restores that rule after scaling.
 */
#include "Components/CapsuleComponent.h"

#include "Collision/ShapeBounds.h"
#include "Collision/ShapeSegmentTests.h"

UCapsuleComponent::UCapsuleComponent() = default;

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	// Radius 50 with half height 30 stores 50 and 50, a sphere; negative sizes become 0.
	CapsuleHalfHeight = FMath::Max3(0.f, InHalfHeight, InRadius);
	UpdateCollisionBounds();
}

void UCapsuleComponent::SetCapsuleRadius(float Radius, bool bUpdateOverlaps)
{
	// A radius above the half height raises it, and a later smaller radius does not lower it
	// again.
	SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps)
{
	SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	return static_cast<float>(CapsuleRadius * GetShapeRadiusScale());
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	const double AxisScale = FMath::Abs(GetComponentScale().Z);
	// Radius 20, half height 50 and scale (3, 1, 1) give radius 60, so the half height rises from
	// 50 to 60, as SegmentHitsCapsule requires.
	return FMath::Max(static_cast<float>(CapsuleHalfHeight * AxisScale), GetScaledCapsuleRadius());
}

FBox UCapsuleComponent::CalcCollisionBounds() const
{
	return CapsuleShapeBounds(GetComponentTransform(), GetScaledCapsuleRadius(), GetScaledCapsuleHalfHeight());
}

bool UCapsuleComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	const double Radius = GetScaledCapsuleRadius();
	const double HalfHeight = GetScaledCapsuleHalfHeight();
	return LineTraceInComponentFrame(*this, OutHit, Start, End,
		[Radius, HalfHeight](const FVector& LocalStart, const FVector& LocalEnd, FShapeSegmentHit& LocalHit)
		{ return SegmentHitsCapsule(LocalStart, LocalEnd, Radius, HalfHeight, LocalHit); });
}
