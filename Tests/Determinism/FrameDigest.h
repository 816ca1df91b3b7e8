#pragma once

#include "CoreMinimal.h"

class UWorld;

// The digest of what a frame left a world in: every actor in the world's order with the exact
// bits of its location, rotation and scale, and for a game manager its score and multiplier, for
// a player its lives; then the sounds the world's audio device started in the frame (asset,
// volume, pitch), in the order they started.
uint64 DigestFrame(const UWorld& World);
