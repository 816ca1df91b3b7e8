/*
 * Does plain 2D vector arithmetic on a pair of doubles. The binary operators return new values and
 * the compound ones change the vector in place, while lengths and distances go through
 * SizeSquared. Exact tests (==, IsZero) stand apart from tolerant ones (Equals, IsNearlyZero). The
 * division operators leave a zero divisor to the caller; GetSafeNormal checks the length before it
 * divides.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

// A point or direction in the plane (screen space, or the XY of the world).
struct FVector2D
{
	double X = 0.0;
	double Y = 0.0;

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;

	constexpr FVector2D() = default;
	constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}
	// Explicit, so that a lone double does not silently turn into a vector with two equal
	// components.
	constexpr explicit FVector2D(double InF) : X(InF), Y(InF) {}

	constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	constexpr FVector2D operator*(double Scale) const { return FVector2D(X * Scale, Y * Scale); }
	constexpr FVector2D operator/(double Scale) const { return FVector2D(X / Scale, Y / Scale); }
	constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }

	constexpr FVector2D& operator+=(const FVector2D& V)
	{
		X += V.X;
		Y += V.Y;
		return *this;
	}
	constexpr FVector2D& operator-=(const FVector2D& V)
	{
		X -= V.X;
		Y -= V.Y;
		return *this;
	}
	constexpr FVector2D& operator*=(double Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}
	constexpr FVector2D& operator/=(double Scale)
	{
		X /= Scale;
		Y /= Scale;
		return *this;
	}

	// Exact, componentwise.
	constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	constexpr bool operator!=(const FVector2D& V) const { return !(*this == V); }

	// Each axis is tested by itself, so the accepted region is a square: with Tolerance 1, (1, 1)
	// equals (0, 0) although they lie about 1.41 apart.
	bool Equals(const FVector2D& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}

	constexpr double SizeSquared() const { return X * X + Y * Y; }
	double Size() const { return std::sqrt(SizeSquared()); }
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
	}
	constexpr bool IsZero() const { return X == 0.0 && Y == 0.0; }

	// Zero when the squared size is below Tolerance.
	FVector2D GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const
	{
		// Tolerance is held against the squared length, so 0.01 rejects vectors shorter than 0.1.
		// For (3, 4) the sum is 25, the root 5 and the result (0.6, 0.8).
		const double SquareSum = SizeSquared();
		if (SquareSum < Tolerance)
		{
			return FVector2D();
		}
		return *this / std::sqrt(SquareSum);
	}

	static constexpr double DotProduct(const FVector2D& A, const FVector2D& B) { return A.X * B.X + A.Y * B.Y; }
	// The Z of the 3D cross product: positive when B is counter-clockwise from A.
	static constexpr double CrossProduct(const FVector2D& A, const FVector2D& B) { return A.X * B.Y - A.Y * B.X; }
	// Saves the square root; compare the result with a squared radius.
	static constexpr double DistSquared(const FVector2D& A, const FVector2D& B) { return (B - A).SizeSquared(); }
	static double Distance(const FVector2D& A, const FVector2D& B) { return (B - A).Size(); }

	FString ToString() const { return FString::Printf("X=%3.3f Y=%3.3f", X, Y); }
};

constexpr FVector2D operator*(double Scale, const FVector2D& V)
{
	return V * Scale;
}

inline const FVector2D FVector2D::ZeroVector(0.0, 0.0);
inline const FVector2D FVector2D::UnitVector(1.0, 1.0);
