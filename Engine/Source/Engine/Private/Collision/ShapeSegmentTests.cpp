/*
 * Finds where a segment first meets a box, sphere or capsule centred on the origin of its own
 * frame, and turns the result into a world hit. The public tests clean up the sizes and build a
 * shape; SegmentHitsShape then settles starts that touch or lie inside it by signed distance, and
 * leaves the rest to the shape's FirstEntry. FirstEntry therefore relies on a start outside the
 * shape and a unit direction. FillWorldHit takes the local distance and normal back to world
 * space.
 */
#include "Collision/ShapeSegmentTests.h"

#include "GameFramework/Actor.h"

#include <initializer_list>
#include <limits>

namespace
{
// Far above double rounding at any distance a level spans, far below anything a player could see.
constexpr double ContactTolerance = 1.e-6;

// The first distance at which a ray from Start along the unit Direction enters the sphere, for a
// start outside it.
bool RayEntersSphere(const FVector& Center, double Radius, const FVector& Start, const FVector& Direction,
	double& OutDistance)
{
	const FVector ToStart = Start - Center;
	const double Along = ToStart | Direction;
	// Along is negative while the ray heads towards the centre. A start outside that moves away or
	// sideways cannot enter.
	if (Along >= 0.0)
	{
		return false;
	}
	// The closest approach, taken as a vector: |ToStart|^2 - Along^2 loses the grazing cases.
	const double ClosestSq = (ToStart - Direction * Along).SizeSquared();
	const double Reach = Radius + ContactTolerance;
	if (ClosestSq > Reach * Reach)
	{
		return false;
	}
	// A ray passing between Radius and Reach makes the difference negative; clamped to 0, it
	// counts as a touch at the closest approach. For radius 5 and a start 10 away heading for the
	// centre, Along is -10, the half chord 5 and the distance 5.
	const double HalfChord = std::sqrt(FMath::Max(0.0, Radius * Radius - ClosestSq));
	OutDistance = FMath::Max(0.0, -Along - HalfChord);
	return true;
}

struct FBoxShape
{
	FVector Extent;

	double SignedDistance(const FVector& Point) const
	{
		// Excess is positive on the axes where the point is past a face. With extent 10 on each
		// axis, (13, 14, 0) gives 3, 4 and -10, so the distance is 5; (8, 0, 0) gives -2, the
		// depth below the nearest face.
		const FVector Excess = Point.GetAbs() - Extent;
		const FVector Outside(FMath::Max(Excess.X, 0.0), FMath::Max(Excess.Y, 0.0), FMath::Max(Excess.Z, 0.0));
		return Outside.Size() + FMath::Min(Excess.GetMax(), 0.0);
	}

	// The face the point is furthest past (or least inside).
	FVector OutwardNormal(const FVector& Point) const
	{
		const FVector Excess = Point.GetAbs() - Extent;
		int32 Axis = 0;
		for (int32 Candidate = 1; Candidate < 3; ++Candidate)
		{
			if (Excess[Candidate] > Excess[Axis])
			{
				Axis = Candidate;
			}
		}
		FVector Normal;
		Normal[Axis] = Point[Axis] < 0.0 ? -1.0 : 1.0;
		return Normal;
	}

	// Slabs, thickened by the tolerance so that a segment lying in a face still meets it.
	bool FirstEntry(const FVector& Start, const FVector& Direction, double& OutDistance) const
	{
		double Enter = -std::numeric_limits<double>::infinity();
		double Exit = std::numeric_limits<double>::infinity();
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const double Reach = Extent[Axis] + ContactTolerance;
			// A ray parallel to this pair of faces is either between them all the way or misses.
			// Dividing would give 0/0 for a start exactly on the thickened face.
			if (Direction[Axis] == 0.0)
			{
				if (FMath::Abs(Start[Axis]) > Reach)
				{
					return false;
				}
				continue;
			}
			const double ToLow = (-Reach - Start[Axis]) / Direction[Axis];
			const double ToHigh = (Reach - Start[Axis]) / Direction[Axis];
			Enter = FMath::Max(Enter, FMath::Min(ToLow, ToHigh));
			Exit = FMath::Min(Exit, FMath::Max(ToLow, ToHigh));
		}
		// The ray is in the box only while it is inside all three slabs, from the latest entry to
		// the earliest exit. A negative exit puts the box behind the start.
		if (Enter > Exit || Exit < 0.0)
		{
			return false;
		}
		OutDistance = FMath::Max(Enter, 0.0);
		return true;
	}
};

struct FSphereShape
{
	double Radius;

	double SignedDistance(const FVector& Point) const { return Point.Size() - Radius; }
	FVector OutwardNormal(const FVector& Point) const
	{
		const FVector Normal = Point.GetSafeNormal();
		// The centre has no outward direction, so up stands in for it.
		return Normal.IsZero() ? FVector::UpVector : Normal;
	}
	bool FirstEntry(const FVector& Start, const FVector& Direction, double& OutDistance) const
	{
		return RayEntersSphere(FVector::ZeroVector, Radius, Start, Direction, OutDistance);
	}
};

// The set of points within Radius of the core segment from -CoreHalfLength to +CoreHalfLength on Z.
struct FCapsuleShape
{
	double Radius;
	double CoreHalfLength;

	FVector ClosestOnCore(const FVector& Point) const
	{
		return FVector(0.0, 0.0, FMath::Clamp(Point.Z, -CoreHalfLength, CoreHalfLength));
	}
	double SignedDistance(const FVector& Point) const { return (Point - ClosestOnCore(Point)).Size() - Radius; }
	FVector OutwardNormal(const FVector& Point) const
	{
		const FVector Normal = (Point - ClosestOnCore(Point)).GetSafeNormal();
		return Normal.IsZero() ? FVector::UpVector : Normal;
	}

	// The earliest of the side, entered between the hemispheres' centres, and the two hemispheres.
	bool FirstEntry(const FVector& Start, const FVector& Direction, double& OutDistance) const
	{
		bool bFound = false;
		double Best = std::numeric_limits<double>::infinity();
		double Candidate = 0.0;
		if (SideEntry(Start, Direction, Candidate))
		{
			bFound = true;
			Best = Candidate;
		}
		// Whole spheres are tested, although only their outer halves bound the capsule. The inner
		// halves lie within it, so a ray reaching one from outside has already entered elsewhere
		// and the smaller distance wins.
		for (const double CapZ : {-CoreHalfLength, CoreHalfLength})
		{
			if (RayEntersSphere(FVector(0.0, 0.0, CapZ), Radius, Start, Direction, Candidate) && Candidate < Best)
			{
				bFound = true;
				Best = Candidate;
			}
		}
		OutDistance = Best;
		return bFound;
	}

	// The infinite cylinder around Z, counted only where it bounds the capsule.
	bool SideEntry(const FVector& Start, const FVector& Direction, double& OutDistance) const
	{
		const double PlanarSq = Direction.SizeSquared2D();
		// A ray along Z never crosses the side; only the hemispheres can stop it.
		if (PlanarSq == 0.0)
		{
			return false;
		}
		const double Closest = -(Start.X * Direction.X + Start.Y * Direction.Y) / PlanarSq;
		const double ClosestSq = FMath::Square(Start.X + Direction.X * Closest) + FMath::Square(Start.Y + Direction.Y * Closest);
		const double Reach = Radius + ContactTolerance;
		if (ClosestSq > Reach * Reach)
		{
			return false;
		}
		// Direction is a unit vector in 3D but its XY part may be shorter, hence the division by
		// PlanarSq. With radius 4, start (-10, 0, -8) and direction (0.6, 0, 0.8), Closest is
		// 16.67 and the half chord 6.67, so the entry is at 10, where X is -4 and Z is 0.
		const double Entry = Closest - std::sqrt(FMath::Max(0.0, Radius * Radius - ClosestSq) / PlanarSq);
		// Beyond the core's ends, or with the cylinder entered behind the start, the hemispheres
		// decide.
		if (Entry < 0.0 || FMath::Abs(Start.Z + Direction.Z * Entry) > CoreHalfLength)
		{
			return false;
		}
		OutDistance = Entry;
		return true;
	}
};

template <typename TShape>
bool SegmentHitsShape(const TShape& Shape, const FVector& Start, const FVector& End, FShapeSegmentHit& OutHit)
{
	const FVector Delta = End - Start;
	const double StartDistance = Shape.SignedDistance(Start);
	if (StartDistance <= ContactTolerance)
	{
		OutHit.Distance = 0.0;
		OutHit.bStartPenetrating = StartDistance < -ContactTolerance;
		// Deep inside, the normal points back along the segment, and is zero if the segment has no
		// length. A start merely touching the surface gets the surface's own normal, and counts as
		// a hit even if the segment leads away.
		OutHit.Normal = OutHit.bStartPenetrating ? -Delta.GetSafeNormal() : Shape.OutwardNormal(Start);
		return true;
	}
	const double Length = Delta.Size();
	if (Length == 0.0)
	{
		return false;
	}
	const FVector Direction = Delta / Length;
	double Entry = 0.0;
	// An end that stops just short of the surface, within the tolerance, still hits; the Min below
	// keeps the distance within the segment.
	if (!Shape.FirstEntry(Start, Direction, Entry) || Entry > Length + ContactTolerance)
	{
		return false;
	}
	OutHit.Distance = FMath::Min(Entry, Length);
	OutHit.Normal = Shape.OutwardNormal(Start + Direction * OutHit.Distance);
	OutHit.bStartPenetrating = false;
	return true;
}
}

bool SegmentHitsBox(const FVector& Start, const FVector& End, const FVector& Extent, FShapeSegmentHit& OutHit)
{
	return SegmentHitsShape(FBoxShape{Extent.GetAbs()}, Start, End, OutHit);
}

bool SegmentHitsSphere(const FVector& Start, const FVector& End, double Radius, FShapeSegmentHit& OutHit)
{
	return SegmentHitsShape(FSphereShape{FMath::Abs(Radius)}, Start, End, OutHit);
}

bool SegmentHitsCapsule(const FVector& Start, const FVector& End, double Radius, double HalfHeight, FShapeSegmentHit& OutHit)
{
	const double SafeRadius = FMath::Abs(Radius);
	// Radius 34 and half height 88 leave a core of 54 either way. A half height below the radius
	// gives 0, which makes the capsule a sphere.
	const double CoreHalfLength = FMath::Max(FMath::Abs(HalfHeight) - SafeRadius, 0.0);
	return SegmentHitsShape(FCapsuleShape{SafeRadius, CoreHalfLength}, Start, End, OutHit);
}

void FillWorldHit(const UPrimitiveComponent& Component, FHitResult& OutHit, const FVector& Start, const FVector& End,
	const FQuat& Rotation, const FShapeSegmentHit& LocalHit)
{
	const FVector Delta = End - Start;
	const double Length = Delta.Size();
	// The local distance is used unchanged, so the local frame must be unscaled. A hit 50 along a
	// segment of 200 gives a time of 0.25; a segment without length gives 0.
	const double Time = Length > 0.0 ? LocalHit.Distance / Length : 0.0;
	OutHit = FHitResult(Start, End);
	OutHit.bBlockingHit = true;
	OutHit.bStartPenetrating = LocalHit.bStartPenetrating;
	OutHit.Time = static_cast<float>(Time);
	OutHit.Distance = static_cast<float>(LocalHit.Distance);
	// Uses the double Time, not the float already stored in the hit, to keep precision far from
	// the origin.
	OutHit.Location = Start + Delta * Time;
	OutHit.ImpactPoint = OutHit.Location;
	OutHit.Normal = Rotation.RotateVector(LocalHit.Normal);
	OutHit.ImpactNormal = OutHit.Normal;
	OutHit.HitActor = Component.GetOwner();
	OutHit.Component = const_cast<UPrimitiveComponent*>(&Component);
}

bool LineTraceBoxInComponentFrame(const UPrimitiveComponent& Component, FHitResult& OutHit, const FVector& Start,
	const FVector& End, const FVector& Extent)
{
	// Extent is measured along the component's own axes, so the box test runs on the local ends.
	return LineTraceInComponentFrame(Component, OutHit, Start, End,
		[&Extent](const FVector& LocalStart, const FVector& LocalEnd, FShapeSegmentHit& LocalHit)
		{ return SegmentHitsBox(LocalStart, LocalEnd, Extent, LocalHit); });
}
