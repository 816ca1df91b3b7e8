/*
 * Plays a started loop frame by frame, noting a digest and map after each tick, and finds where
 * two digest sequences part.
 */
#include "DigestedRun.h"

#include "FrameDigest.h"
#include "HeadlessRun.h"
#include "LaunchEngineLoop.h"

#include <algorithm>

FDigestedRun PlayDigested(FEngineLoop& Loop, const TArray<FInputScriptEvent>& Script, int32 Frames)
{
	FDigestedRun Run;
	int32 NextEvent = 0;
	for (int32 Frame = 1; Frame <= Frames; ++Frame)
	{
		SendDueScriptEvents(Loop, Script, static_cast<uint64>(Frame), NextEvent);
		FString Problem;
		if (!Loop.Tick(Problem))
		{
			Run.Problems.Add(FString::Printf("frame %d: %s", Frame, *Problem));
		}
		const UWorld* World = Loop.GetWorld();
		// A frame without a world adds 0, so index 4 stays frame 5 in both arrays.
		Run.FrameDigests.Add(World ? DigestFrame(*World) : 0);
		Run.FrameMaps.Add(Loop.GetCurrentMap());
	}
	return Run;
}

std::optional<int32> FirstDifferingFrame(const TArray<uint64>& First, const TArray<uint64>& Second)
{
	const int32 Common = std::min(First.Num(), Second.Num());
	for (int32 Index = 0; Index < Common; ++Index)
	{
		if (First[Index] != Second[Index])
		{
			return Index + 1;
		}
	}
	if (First.Num() != Second.Num())
	{
		// Digests 3 and 5 long that agree so far give 4.
		return Common + 1;
	}
	return std::nullopt;
}
