#pragma once

#include "CoreMinimal.h"

// 64-bit FNV-1a over values fed in a fixed byte order, so a digest is the same in every build,
// process and machine (std::hash promises none of that). Floating-point values go in as their
// exact bits: a digest tells 0.0 from -0.0 and one rounding from another.
class FStableHash
{
public:
	void AddInteger(uint64 Value);
	void AddFloat(float Value);
	void AddDouble(double Value);
	// The length first, so that "ab" + "c" and "a" + "bc" differ.
	void AddText(const FString& Text);

	uint64 Get() const { return Hash; }

private:
	void AddByte(uint8 Byte);

	uint64 Hash = 0xcbf29ce484222325ull;
};
