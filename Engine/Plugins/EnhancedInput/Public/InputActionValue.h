#pragma once

#include "CoreMinimal.h"
#include "Math/Vector2D.h"

// What an input action carries when it fires: a two-axis value.
struct FInputActionValue
{
	FInputActionValue() = default;
	explicit FInputActionValue(const FVector2D& InValue) : Value(InValue) {}

	template <typename T>
	T Get() const;

	double X() const { return Value.X; }
	double Y() const { return Value.Y; }

	bool operator==(const FInputActionValue& Other) const = default;

private:
	FVector2D Value;
};

template <>
inline FVector2D FInputActionValue::Get<FVector2D>() const
{
	return Value;
}
