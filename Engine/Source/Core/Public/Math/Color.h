/*
 * Defines two RGBA colour values, one with 8-bit sRGB channels and one with linear float channels,
 * each with named constants, comparison and a text form. The float type has a converting
 * constructor from the byte type that is not explicit, so an FColor can be passed where an
 * FLinearColor is expected. The constants are declared inside each struct but defined after it,
 * because a type is still incomplete within its own body.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

// An 8-bit sRGB colour, as debug drawing and vertex colours take it.
struct FColor
{
	// Alpha starts at zero too, so a default colour equals Transparent and not Black, whose alpha
	// is 255.
	uint8 R = 0;
	uint8 G = 0;
	uint8 B = 0;
	uint8 A = 0;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;

	constexpr FColor() = default;
	// Leaving out alpha gives an opaque colour. Channels are bytes, so an int variable holding 256
	// would wrap to 0.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : R(InR), G(InG), B(InB), A(InA) {}

	constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FColor& C) const { return !(*this == C); }

	FString ToString() const { return FString::Printf("(R=%i,G=%i,B=%i,A=%i)", R, G, B, A); }
};

// Being inline lets every source file that includes this header share one definition without a
// link error.
inline const FColor FColor::White(255, 255, 255);
inline const FColor FColor::Black(0, 0, 0);
inline const FColor FColor::Transparent(0, 0, 0, 0);
inline const FColor FColor::Red(255, 0, 0);
inline const FColor FColor::Green(0, 255, 0);
inline const FColor FColor::Blue(0, 0, 255);
inline const FColor FColor::Yellow(255, 255, 0);
inline const FColor FColor::Cyan(0, 255, 255);
inline const FColor FColor::Magenta(255, 0, 255);

// A linear-space colour with float channels, as materials and widgets take it.
struct FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 0.0f;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() = default;
	// Channels are stored without clamping, so values above 1 survive.
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// FColor holds sRGB-encoded channels: they are decoded to linear, alpha is taken as is.
	FLinearColor(const FColor& Color);

	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	// Each channel is checked on its own: at the default 1e-4, 0.5 matches 0.50005 but not 0.501.
	bool Equals(const FLinearColor& C, float Tolerance = float(UE_KINDA_SMALL_NUMBER)) const
	{
		return FMath::Abs(R - C.R) <= Tolerance && FMath::Abs(G - C.G) <= Tolerance && FMath::Abs(B - C.B) <= Tolerance
			&& FMath::Abs(A - C.A) <= Tolerance;
	}

	FString ToString() const { return FString::Printf("(R=%f,G=%f,B=%f,A=%f)", R, G, B, A); }
};

inline const FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f);
// Half intensity in linear space, which is not the sRGB mid-grey: byte 128 decodes to about 0.216.
inline const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
inline const FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f);
inline const FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
inline const FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f);
inline const FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f);
inline const FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f);
inline const FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f);
