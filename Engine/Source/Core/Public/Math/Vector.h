/*
 * Provides a double-precision 3D vector and, after it, the bodies of the FMath functions that move
 * one vector towards another. Those bodies sit here because they need the complete vector type,
 * which is only forward-declared where FMath is defined. Inside the struct, distances are the size
 * of a difference, and sizes are the root of a squared size. The interpolation functions keep no
 * state: a caller passes the returned position back as Current on the next step.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"

#include <cassert>

// A point or direction in world space: X forward, Y right, Z up, in centimetres.
struct FVector
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;

	// Zero rather than uninitialised: a forgotten initialiser should not put actors at garbage.
	constexpr FVector() = default;
	constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
	// Explicit, so a bare number is not silently turned into a vector with three equal components.
	constexpr explicit FVector(double InF) : X(InF), Y(InF), Z(InF) {}
	constexpr FVector(const FVector2D& V, double InZ) : X(V.X), Y(V.Y), Z(InZ) {}

	constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	// Componentwise, neither dot nor cross: (1,2,3) * (4,5,6) is (4,10,18), while | gives 32 and ^
	// gives (-3,6,-3).
	constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	// Every component of the divisor must be non-zero; nothing is checked here.
	constexpr FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	constexpr FVector operator+(double Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	constexpr FVector operator-(double Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	constexpr FVector operator*(double Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	constexpr FVector operator/(double Scale) const { return FVector(X / Scale, Y / Scale, Z / Scale); }
	constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }

	// Dot and cross product as operators.
	constexpr double operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	// Order matters, since swapping the operands flips the sign: X ^ Y is +Z, Y ^ X is -Z. Both |
	// and ^ bind more loosely than arithmetic and comparison, so write (A | B) > 0 with the
	// parentheses.
	constexpr FVector operator^(const FVector& V) const
	{
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}

	constexpr FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}
	constexpr FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}
	// Each statement reads and writes a single axis, so V *= V correctly squares every component.
	constexpr FVector& operator*=(const FVector& V)
	{
		X *= V.X;
		Y *= V.Y;
		Z *= V.Z;
		return *this;
	}
	constexpr FVector& operator/=(const FVector& V)
	{
		X /= V.X;
		Y /= V.Y;
		Z /= V.Z;
		return *this;
	}
	// Scale is taken by value, so V *= V.X uses the original X for all three axes. By reference, Y
	// and Z would be multiplied by the already changed X.
	constexpr FVector& operator*=(double Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}
	constexpr FVector& operator/=(double Scale)
	{
		X /= Scale;
		Y /= Scale;
		Z /= Scale;
		return *this;
	}

	// Exact, componentwise: arrival checks rely on interpolation landing on the very target.
	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	constexpr bool operator!=(const FVector& V) const { return !(*this == V); }

	// Returns a reference, so V[2] = 5.0 writes Z. Index must be 0 to 2; with NDEBUG the assert
	// disappears and any index other than 0 or 1 selects Z.
	constexpr double& operator[](int32 Index)
	{
		assert(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}
	constexpr double operator[](int32 Index) const
	{
		assert(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	// The tolerance applies per axis, not to the distance, so vectors that match may be up to
	// about 1.73 times Tolerance apart.
	bool Equals(const FVector& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	constexpr bool IsZero() const { return X == 0.0 && Y == 0.0 && Z == 0.0; }

	// Saves the square root when only comparing: to test for a distance within 500, compare with
	// 250000.
	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
	double Size() const { return std::sqrt(SizeSquared()); }
	constexpr double SizeSquared2D() const { return X * X + Y * Y; }
	double Size2D() const { return std::sqrt(SizeSquared2D()); }

	// The unit vector in the same direction, or zero when the squared size is below Tolerance.
	FVector GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const
	{
		// Tolerance is held against the squared length, so the default 1e-8 rejects vectors
		// shorter than 1e-4. For (3,4,0) the sum is 25 and the result (0.6,0.8,0).
		const double SquareSum = SizeSquared();
		if (SquareSum < Tolerance)
		{
			return FVector();
		}
		return *this / std::sqrt(SquareSum);
	}
	// Normalises in place; returns false, leaving the vector untouched, when it is too small.
	bool Normalize(double Tolerance = UE_SMALL_NUMBER)
	{
		const double SquareSum = SizeSquared();
		if (SquareSum < Tolerance)
		{
			return false;
		}
		*this /= std::sqrt(SquareSum);
		return true;
	}

	// The largest signed component, not the largest magnitude: (-5,1,2) gives 2, while
	// GetAbs().GetMax() gives 5.
	constexpr double GetMax() const { return FMath::Max3(X, Y, Z); }
	constexpr double GetMin() const { return FMath::Min3(X, Y, Z); }
	constexpr FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }

	// The rotator that points X along this direction (no roll). Defined beside FRotator.
	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;

	static constexpr double DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static constexpr double DistSquared(const FVector& A, const FVector& B) { return (B - A).SizeSquared(); }
	static double Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
	static double Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
	// Ignores Z, so two points directly above one another are at distance 0.
	static constexpr double DistSquared2D(const FVector& A, const FVector& B) { return (B - A).SizeSquared2D(); }
	static double Dist2D(const FVector& A, const FVector& B) { return (B - A).Size2D(); }

	// Three decimals only, so 1.23456 prints as 1.235 and the text cannot restore the exact value.
	FString ToString() const { return FString::Printf("X=%3.3f Y=%3.3f Z=%3.3f", X, Y, Z); }
};

// Lets the scalar stand on the left, which the member operator cannot accept.
constexpr FVector operator*(double Scale, const FVector& V)
{
	return V * Scale;
}

// Constant arguments to a constexpr constructor mean these are set before any dynamic initialiser
// runs, so other globals may use them.
inline const FVector FVector::ZeroVector(0.0, 0.0, 0.0);
inline const FVector FVector::OneVector(1.0, 1.0, 1.0);
inline const FVector FVector::UpVector(0.0, 0.0, 1.0);
inline const FVector FVector::DownVector(0.0, 0.0, -1.0);
inline const FVector FVector::ForwardVector(1.0, 0.0, 0.0);
inline const FVector FVector::BackwardVector(-1.0, 0.0, 0.0);
inline const FVector FVector::RightVector(0.0, 1.0, 0.0);
inline const FVector FVector::LeftVector(0.0, -1.0, 0.0);

// Moves in a straight line by at most one step. From 0 to 100 on X at speed 200 with 0.25 s per
// call, the step is 50: the first call gives 50, and the second finds the distance no longer above
// the step and returns Target.
inline FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const double DeltaM = Delta.Size();
	// The product is taken in single precision, as callers pass float speed and time.
	const double MaxStep = InterpSpeed * DeltaTime;
	if (DeltaM > MaxStep)
	{
		// A zero or negative step holds position. It also means DeltaM is above zero at the
		// division below.
		if (MaxStep > 0.0)
		{
			return Current + Delta / DeltaM * MaxStep;
		}
		return Current;
	}
	// Target itself, not Current + Delta, so that callers can compare for arrival exactly.
	return Target;
}

inline FVector FMath::VInterpTo_Constant(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	return VInterpConstantTo(Current, Target, DeltaTime, InterpSpeed);
}

inline FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	// A speed of zero or less jumps straight to Target, the opposite of VInterpConstantTo, which
	// stays put.
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	// Covering a fraction of the gap each call would approach Target without a clean arrival, so a
	// gap under 0.01 (squared, 1e-4) snaps onto it.
	if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// The fraction in single precision, as the scalar easing forms it; only the offset is double.
	const float Alpha = Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
	// With Alpha capped at 1, a long frame cannot overshoot. At speed 2 and 0.25 s, Alpha is 0.5,
	// so a gap of 100 shrinks to 50, then 25, slowing as it closes.
	const FVector DeltaMove = Dist * static_cast<double>(Alpha);
	return Current + DeltaMove;
}
