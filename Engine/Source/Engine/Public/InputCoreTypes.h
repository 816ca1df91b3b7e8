#pragma once

#include "CoreMinimal.h"

// A key or button of an input device, by its name ("A", "Left", "SpaceBar", "Gamepad_DPad_Up").
struct FKey
{
	FKey() = default;
	FKey(FName InKeyName) : KeyName(InKeyName) {}
	FKey(const TCHAR* InKeyName) : KeyName(InKeyName) {}

	bool IsValid() const { return !KeyName.IsNone(); }
	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }

private:
	FName KeyName;
};
