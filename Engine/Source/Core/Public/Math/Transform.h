#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

// Scale, then rotation, then translation. Composition does not shear: with non-uniform scale and
// rotation combined, (A * B) is only an approximation of applying A and then B.
struct FTransform
{
	static const FTransform Identity;

	constexpr FTransform() = default;
	constexpr explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
	explicit FTransform(const FRotator& InRotation) : Rotation(InRotation) {}
	FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
		: Rotation(InRotation)
		, Translation(InTranslation)
		, Scale3D(InScale3D)
	{
	}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
		: Rotation(InRotation)
		, Translation(InTranslation)
		, Scale3D(InScale3D)
	{
	}

	FVector GetLocation() const { return Translation; }
	void SetLocation(const FVector& InLocation) { Translation = InLocation; }
	FVector GetTranslation() const { return Translation; }
	void SetTranslation(const FVector& InTranslation) { Translation = InTranslation; }
	FQuat GetRotation() const { return Rotation; }
	void SetRotation(const FQuat& InRotation) { Rotation = InRotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	FVector GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& InScale3D) { Scale3D = InScale3D; }

	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	// A zero scale axis maps back to zero rather than to infinity.
	FVector InverseTransformPosition(const FVector& V) const
	{
		return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
	}
	FVector InverseTransformVector(const FVector& V) const
	{
		return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
	}
	FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }

	// A * B: A expressed in B's space, i.e. A is applied first, then B (child times parent gives
	// the child's world transform).
	FTransform operator*(const FTransform& Parent) const
	{
		FTransform Result;
		Result.Rotation = Parent.Rotation * Rotation;
		Result.Scale3D = Scale3D * Parent.Scale3D;
		Result.Translation = Parent.Rotation.RotateVector(Parent.Scale3D * Translation) + Parent.Translation;
		return Result;
	}
	FTransform& operator*=(const FTransform& Parent)
	{
		*this = *this * Parent;
		return *this;
	}

	bool Equals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance)
			&& Scale3D.Equals(Other.Scale3D, Tolerance);
	}

	FString ToString() const
	{
		return Translation.ToString() + "|" + Rotator().ToString() + "|" + Scale3D.ToString();
	}

	static FVector GetSafeScaleReciprocal(const FVector& Scale, double Tolerance = UE_SMALL_NUMBER)
	{
		return FVector(FMath::Abs(Scale.X) <= Tolerance ? 0.0 : 1.0 / Scale.X,
			FMath::Abs(Scale.Y) <= Tolerance ? 0.0 : 1.0 / Scale.Y, FMath::Abs(Scale.Z) <= Tolerance ? 0.0 : 1.0 / Scale.Z);
	}

private:
	// Literal defaults keep the default constructor, and so Identity, constant-initialised.
	FQuat Rotation = FQuat(0.0, 0.0, 0.0, 1.0);
	FVector Translation = FVector(0.0, 0.0, 0.0);
	FVector Scale3D = FVector(1.0, 1.0, 1.0);
};

inline const FTransform FTransform::Identity;
