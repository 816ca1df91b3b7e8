#pragma once

#include "CoreMinimal.h"

// Names one timer of a timer manager: the slot it lives in and the serial number it got there, so
// a handle kept after its timer ended never finds the next timer put into the same slot.
struct FTimerHandle
{
	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }
	bool operator==(const FTimerHandle& Other) const = default;

private:
	friend class FTimerManager;

	static constexpr uint32 IndexBits = 24;
	static constexpr uint64 IndexMask = (uint64(1) << IndexBits) - 1;

	// Serial numbers start at 1, so a set handle is never 0.
	void SetIndexAndSerial(int32 Index, uint64 Serial) { Handle = (Serial << IndexBits) | (uint64(Index) & IndexMask); }
	int32 GetIndex() const { return static_cast<int32>(Handle & IndexMask); }
	uint64 GetSerial() const { return Handle >> IndexBits; }

	uint64 Handle = 0;
};
