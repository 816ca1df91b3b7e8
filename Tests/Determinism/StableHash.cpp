/*
 * Folds values byte by byte into one running 64-bit state, so the order of the calls matters.
 */
#include "StableHash.h"

#include <bit>

void FStableHash::AddByte(uint8 Byte)
{
	Hash = (Hash ^ Byte) * 0x100000001b3ull;
}

void FStableHash::AddInteger(uint64 Value)
{
	// Least significant byte first, whatever the machine's order.
	for (int32 Shift = 0; Shift < 64; Shift += 8)
	{
		AddByte(static_cast<uint8>(Value >> Shift));
	}
}

void FStableHash::AddFloat(float Value)
{
	// Widening to 64 bits makes a float feed eight bytes, the upper four of them zero.
	AddInteger(std::bit_cast<uint32>(Value));
}

void FStableHash::AddDouble(double Value)
{
	AddInteger(std::bit_cast<uint64>(Value));
}

void FStableHash::AddText(const FString& Text)
{
	AddInteger(static_cast<uint64>(Text.Len()));
	for (const char Character : Text.ToStdString())
	{
		AddByte(static_cast<uint8>(Character));
	}
}
