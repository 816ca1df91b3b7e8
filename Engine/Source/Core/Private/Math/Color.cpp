#include "Math/Color.h"

#include <cmath>

namespace
{
// The standard sRGB transfer curve: a linear toe, then a 2.4 power.
float DecodeSRGB(uint8 Channel)
{
	const float Encoded = static_cast<float>(Channel) / 255.0f;
	return Encoded <= 0.04045f ? Encoded / 12.92f : std::pow((Encoded + 0.055f) / 1.055f, 2.4f);
}
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(DecodeSRGB(Color.R))
	, G(DecodeSRGB(Color.G))
	, B(DecodeSRGB(Color.B))
	, A(static_cast<float>(Color.A) / 255.0f)
{
}
