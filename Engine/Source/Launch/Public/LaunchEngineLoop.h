#pragma once

#include "CoreMinimal.h"

// The engine's start-up, in the order the game module relies on: the project name (already set by
// the primary module's static initialiser), the primary module loaded by that name, the queued
// reflection registrations processed, the engine's globals made.
class LAUNCH_API FEngineLoop
{
public:
	// False, with the reason, when the primary game module cannot be loaded.
	static bool PreInit(FString& OutError);
};
