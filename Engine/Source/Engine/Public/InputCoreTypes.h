#pragma once

#include "CoreMinimal.h"

// A key or button of an input device, by its name ("A", "Left", "SpaceBar", "Gamepad_DPad_Up").
struct FKey
{
	FKey() = default;
	FKey(FName InKeyName) : KeyName(InKeyName) {}
	FKey(const TCHAR* InKeyName) : KeyName(InKeyName) {}

	bool IsValid() const { return !KeyName.IsNone(); }
	FName GetFName() const { return KeyName; }
	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }

private:
	FName KeyName;
};

// The keyboard's keys, named as the platform's key events name them.
struct ENGINE_API EKeys
{
	static const FKey A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
	static const FKey Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine;
	static const FKey Left, Up, Right, Down;
	static const FKey SpaceBar, Enter, Escape;

	// Every key above: letters, digits, arrows, then the others.
	static void GetAllKeys(TArray<FKey>& OutKeys);
	// Whether Key names one of them (names compare without regard to case).
	static bool IsKnownKey(FKey Key);
};
