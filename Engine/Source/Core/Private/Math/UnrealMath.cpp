#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// The conversions between rotators and quaternions live here so that Rotator.h and Quat.h need not
// include each other.

FQuat::FQuat(const FRotator& R)
{
	// Half angles, after dropping whole turns so large windings keep their precision.
	const double HalfDegToRad = UE_PI / 360.0;
	const double PitchHalf = FMath::Fmod(R.Pitch, 360.0) * HalfDegToRad;
	const double YawHalf = FMath::Fmod(R.Yaw, 360.0) * HalfDegToRad;
	const double RollHalf = FMath::Fmod(R.Roll, 360.0) * HalfDegToRad;
	const double SP = std::sin(PitchHalf);
	const double CP = std::cos(PitchHalf);
	const double SY = std::sin(YawHalf);
	const double CY = std::cos(YawHalf);
	const double SR = std::sin(RollHalf);
	const double CR = std::cos(RollHalf);

	// Yaw about +Z, times pitch about -Y, times roll about -X, multiplied out.
	X = CR * SP * SY - SR * CP * CY;
	Y = -CR * SP * CY - SR * CP * SY;
	Z = CR * CP * SY - SR * SP * CY;
	W = CR * CP * CY + SR * SP * SY;
}

FRotator FQuat::Rotator() const
{
	// Half the sine of the pitch; near +-0.5 the nose points straight up or down and only the
	// difference (or sum) of yaw and roll is defined, so yaw is kept and roll absorbs the rest.
	const double SingularityTest = Z * X - W * Y;
	const double YawY = 2.0 * (W * Z + X * Y);
	const double YawX = 1.0 - 2.0 * (FMath::Square(Y) + FMath::Square(Z));
	const double SingularityThreshold = 0.4999995;

	FRotator Result;
	Result.Yaw = FMath::RadiansToDegrees(std::atan2(YawY, YawX));
	if (SingularityTest < -SingularityThreshold)
	{
		Result.Pitch = -90.0;
		Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - 2.0 * FMath::RadiansToDegrees(std::atan2(X, W)));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Result.Pitch = 90.0;
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw - 2.0 * FMath::RadiansToDegrees(std::atan2(X, W)));
	}
	else
	{
		Result.Pitch = FMath::RadiansToDegrees(std::asin(2.0 * SingularityTest));
		Result.Roll = FMath::RadiansToDegrees(
			std::atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (FMath::Square(X) + FMath::Square(Y))));
	}
	return Result;
}

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

FQuat FRotator::Quaternion() const
{
	return FQuat(*this);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return Quaternion().UnrotateVector(V);
}

FRotator FVector::Rotation() const
{
	const double Yaw = FMath::RadiansToDegrees(std::atan2(Y, X));
	const double Pitch = FMath::RadiansToDegrees(std::atan2(Z, Size2D()));
	return FRotator(Pitch, Yaw, 0.0);
}

FRotator FVector::ToOrientationRotator() const
{
	return Rotation();
}
