#pragma once

#include "CoreTypes.h"

// An enum stored in one byte, for members of the engine's plain enums (whose own type is wider).
// It reads and compares as the enum it holds.
template <typename TEnum>
class TEnumAsByte
{
public:
	constexpr TEnumAsByte() = default;
	constexpr TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}

	constexpr operator TEnum() const { return static_cast<TEnum>(Value); }
	constexpr TEnum GetValue() const { return static_cast<TEnum>(Value); }
	constexpr uint8 GetIntValue() const { return Value; }

private:
	uint8 Value = 0;
};
