#pragma once

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// An axis-aligned box, or none: a default box is not valid and contains nothing.
struct FBox
{
	FVector Min;
	FVector Max;
	bool IsValid = false;

	constexpr FBox() = default;
	constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(true) {}

	static constexpr FBox BuildAABB(const FVector& Origin, const FVector& Extent)
	{
		return FBox(Origin - Extent, Origin + Extent);
	}

	// The smallest box holding both; a box that is not valid adds nothing.
	constexpr FBox operator+(const FBox& Other) const
	{
		if (!IsValid)
		{
			return Other;
		}
		if (!Other.IsValid)
		{
			return *this;
		}
		return FBox(FVector(FMath::Min(Min.X, Other.Min.X), FMath::Min(Min.Y, Other.Min.Y), FMath::Min(Min.Z, Other.Min.Z)),
			FVector(FMath::Max(Max.X, Other.Max.X), FMath::Max(Max.Y, Other.Max.Y), FMath::Max(Max.Z, Other.Max.Z)));
	}

	constexpr FBox ExpandBy(double W) const { return IsValid ? FBox(Min - W, Max + W) : FBox(); }

	// Other lies within this box, faces included.
	constexpr bool IsInsideOrOn(const FBox& Other) const
	{
		return IsValid && Other.IsValid && Min.X <= Other.Min.X && Min.Y <= Other.Min.Y && Min.Z <= Other.Min.Z
			&& Other.Max.X <= Max.X && Other.Max.Y <= Max.Y && Other.Max.Z <= Max.Z;
	}

	constexpr FVector GetExtent() const { return (Max - Min) * 0.5; }
	constexpr FVector GetCenter() const { return (Min + Max) * 0.5; }
};
