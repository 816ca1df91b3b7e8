#pragma once

#include "CoreMinimal.h"
#include "InputScript.h"

#include <optional>

class FEngineLoop;

// A run played for its digests, frame by frame from the first.
struct FDigestedRun
{
	// The digest of the world each frame ended in.
	TArray<uint64> FrameDigests;
	// The map each frame ended on (the frame's level change made).
	TArray<FName> FrameMaps;
	// What the loop reported along the way, such as a level that does not exist.
	TArray<FString> Problems;
};

// Plays Frames frames of a started loop at its fixed step, the script's key events entering as a
// headless run plays them: each before the first frame whose game time is at or past its time.
FDigestedRun PlayDigested(FEngineLoop& Loop, const TArray<FInputScriptEvent>& Script, int32 Frames);

// The first frame (counting from 1) whose digests differ; a sequence that stops early differs at
// the frame after its last. None for equal sequences.
std::optional<int32> FirstDifferingFrame(const TArray<uint64>& First, const TArray<uint64>& Second);
