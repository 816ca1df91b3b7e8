#pragma once

#include "CoreMinimal.h"

// The curve a change of view target blends along.
enum EViewTargetBlendFunction : int
{
	VTBlend_Linear,
	VTBlend_Cubic,
};

// How a player's view moves from its old view target to a new one.
struct FViewTargetTransitionParams
{
	// Seconds the blend takes; zero switches at once.
	float BlendTime = 0.f;
	EViewTargetBlendFunction BlendFunction = VTBlend_Cubic;
	// The exponent of the curves that have one.
	float BlendExp = 2.f;
	// Keeps the old view target where it stood while the blend runs.
	bool bLockOutgoing = false;

	bool operator==(const FViewTargetTransitionParams& Other) const = default;
};
