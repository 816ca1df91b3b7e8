#include "DigestedRun.h"

#include "FrameDigest.h"
#include "LaunchEngineLoop.h"

#include <algorithm>

namespace
{
// Times that fall on a frame's time land in that frame despite rounding.
constexpr double FrameTolerance = 1e-6;

void SendEvent(FEngineLoop& Loop, const FInputScriptEvent& Event)
{
	if (Event.Action != EInputScriptAction::Release)
	{
		Loop.HandleKeyEvent(Event.Key, true);
	}
	if (Event.Action != EInputScriptAction::Press)
	{
		Loop.HandleKeyEvent(Event.Key, false);
	}
}
}

FDigestedRun PlayDigested(FEngineLoop& Loop, const TArray<FInputScriptEvent>& Script, int32 Frames)
{
	const double FrameRate = Loop.GetSettings().FixedFrameRate;
	FDigestedRun Run;
	int32 NextEvent = 0;
	for (int32 Frame = 1; Frame <= Frames; ++Frame)
	{
		while (NextEvent < Script.Num() && Script[NextEvent].Seconds * FrameRate <= static_cast<double>(Frame) + FrameTolerance)
		{
			SendEvent(Loop, Script[NextEvent++]);
		}
		FString Problem;
		if (!Loop.Tick(Problem))
		{
			Run.Problems.Add(FString::Printf("frame %d: %s", Frame, *Problem));
		}
		const UWorld* World = Loop.GetWorld();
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
		return Common + 1;
	}
	return std::nullopt;
}
