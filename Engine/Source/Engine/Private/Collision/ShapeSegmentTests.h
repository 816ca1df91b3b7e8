#pragma once

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "Engine/HitResult.h"

// Where a segment first meets a solid shape centred on the origin of the shape's own frame.
struct FShapeSegmentHit
{
	// Along the segment from its start.
	double Distance = 0.0;
	// Outward at the hit; against the segment (zero for a point) when it starts inside.
	FVector Normal;
	bool bStartPenetrating = false;
};

// Exact segment tests. A segment that only touches the surface meets it: surfaces are taken a
// fraction of a micron thick, so rounding in the frame change cannot turn a touch into a miss.
// A start on the surface is a hit at distance 0 that does not penetrate.
bool SegmentHitsBox(const FVector& Start, const FVector& End, const FVector& Extent, FShapeSegmentHit& OutHit);
bool SegmentHitsSphere(const FVector& Start, const FVector& End, double Radius, FShapeSegmentHit& OutHit);
// Axis along Z; HalfHeight includes the hemispheres and is at least Radius.
bool SegmentHitsCapsule(const FVector& Start, const FVector& End, double Radius, double HalfHeight, FShapeSegmentHit& OutHit);

// The world-space hit for a hit found in a frame rotated by Rotation.
void FillWorldHit(const UPrimitiveComponent& Component, FHitResult& OutHit, const FVector& Start, const FVector& End,
	const FQuat& Rotation, const FShapeSegmentHit& LocalHit);

// Moves a world segment into the component's frame (its world location and rotation), runs
// ShapeTest there and, on a hit, fills OutHit in world space for the component and its owner.
// Every shape is symmetric about its origin, so a mirrored axis changes nothing and the caller
// folds the world scale into the shape's sizes rather than dividing the segment by it.
template <typename TShapeTest>
bool LineTraceInComponentFrame(const UPrimitiveComponent& Component, FHitResult& OutHit, const FVector& Start,
	const FVector& End, TShapeTest&& ShapeTest)
{
	const FTransform Frame = Component.GetComponentTransform();
	const FQuat Rotation = Frame.GetRotation();
	const FVector LocalStart = Rotation.UnrotateVector(Start - Frame.GetLocation());
	const FVector LocalEnd = Rotation.UnrotateVector(End - Frame.GetLocation());
	FShapeSegmentHit LocalHit;
	if (!ShapeTest(LocalStart, LocalEnd, LocalHit))
	{
		return false;
	}
	FillWorldHit(Component, OutHit, Start, End, Rotation, LocalHit);
	return true;
}

// The trace of a box aligned with the component's axes, for box and static-mesh components alike.
// Extent is the half size with the world scale already folded in.
bool LineTraceBoxInComponentFrame(const UPrimitiveComponent& Component, FHitResult& OutHit, const FVector& Start,
	const FVector& End, const FVector& Extent);
