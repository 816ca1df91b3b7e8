#include "Collision/ShapeBounds.h"

namespace
{
// The absolute values of the rotation matrix of a unit quaternion, row by row: how far a unit
// step along each local axis reaches along each world axis.
struct FAbsRotationMatrix
{
	explicit FAbsRotationMatrix(const FQuat& Q)
	{
		const double XX = Q.X * Q.X, YY = Q.Y * Q.Y, ZZ = Q.Z * Q.Z;
		const double XY = Q.X * Q.Y, XZ = Q.X * Q.Z, YZ = Q.Y * Q.Z;
		const double WX = Q.W * Q.X, WY = Q.W * Q.Y, WZ = Q.W * Q.Z;
		Rows[0] = FVector(1.0 - 2.0 * (YY + ZZ), 2.0 * (XY - WZ), 2.0 * (XZ + WY)).GetAbs();
		Rows[1] = FVector(2.0 * (XY + WZ), 1.0 - 2.0 * (XX + ZZ), 2.0 * (YZ - WX)).GetAbs();
		Rows[2] = FVector(2.0 * (XZ - WY), 2.0 * (YZ + WX), 1.0 - 2.0 * (XX + YY)).GetAbs();
	}

	// The world half size of a local box of half size Extent (non-negative).
	FVector Reach(const FVector& Extent) const { return FVector(Rows[0] | Extent, Rows[1] | Extent, Rows[2] | Extent); }

	FVector Rows[3];
};
}

FBox BoxShapeBounds(const FTransform& Frame, const FVector& Extent)
{
	return FBox::BuildAABB(Frame.GetLocation(), FAbsRotationMatrix(Frame.GetRotation()).Reach(Extent.GetAbs()));
}

FBox SphereShapeBounds(const FTransform& Frame, double Radius)
{
	return FBox::BuildAABB(Frame.GetLocation(), FVector(FMath::Abs(Radius)));
}

FBox CapsuleShapeBounds(const FTransform& Frame, double Radius, double HalfHeight)
{
	const double SafeRadius = FMath::Abs(Radius);
	const double CoreHalfLength = FMath::Max(FMath::Abs(HalfHeight) - SafeRadius, 0.0);
	const FVector Core = FAbsRotationMatrix(Frame.GetRotation()).Reach(FVector(0.0, 0.0, CoreHalfLength));
	return FBox::BuildAABB(Frame.GetLocation(), Core + SafeRadius);
}
