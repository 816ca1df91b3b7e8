/*
 * Plays a game from a script of key events with no display and reports what it shows. Each pass of
 * the loop sends the events that are due, ticks the engine loop by one frame, then looks at the
 * world to see whether the first map has come back. Time is the frame number divided by the fixed
 * frame rate, so the wall clock plays no part.
 */
#include "HeadlessRun.h"

#include "Engine/World.h"
#include "LaunchEngineLoop.h"

#include <cmath>

namespace
{
// Times that fall on a frame's time land in that frame despite rounding.
constexpr double FrameTolerance = 1e-6;

void SendEvent(FEngineLoop& Loop, const FInputScriptEvent& Event)
{
	// A tap passes both tests, so its press and release go out in the same frame, in that order.
	if (Event.Action != EInputScriptAction::Release)
	{
		Loop.HandleKeyEvent(Event.Key, true);
	}
	if (Event.Action != EInputScriptAction::Press)
	{
		Loop.HandleKeyEvent(Event.Key, false);
	}
}

FString JoinValues(const TArray<FString>& Values)
{
	FString Line;
	for (const FString& Value : Values)
	{
		Line += " " + Value;
	}
	return Line;
}
}

void SendDueScriptEvents(FEngineLoop& Loop, const TArray<FInputScriptEvent>& Script, uint64 Frame, int32& NextEvent)
{
	const double FrameRate = Loop.GetSettings().FixedFrameRate;
	// Times are compared in frames: at 60 frames per second an event at 0.5 s falls due in frame
	// 30. The script must be sorted by time, since an event waits behind those listed before it.
	while (NextEvent < Script.Num() && Script[NextEvent].Seconds * FrameRate <= static_cast<double>(Frame) + FrameTolerance)
	{
		SendEvent(Loop, Script[NextEvent++]);
	}
}

EHeadlessRunEnd RunHeadless(FEngineLoop& Loop, const FHeadlessRunSettings& Settings, const FHeadlessRunOutput& Output)
{
	const double FrameRate = Loop.GetSettings().FixedFrameRate;
	const FName FirstMap = Loop.GetSettings().GameDefaultMap;
	TArray<FString> LastShown;
	ReadShownValues(nullptr, Settings.Layout, LastShown);
	int32 NextEvent = 0;
	int32 Returns = 0;
	bool bReturnedSinceLastEvent = false;
	int64 ReportedSeconds = 0;
	for (uint64 Frame = 1;; ++Frame)
	{
		const int32 FirstDue = NextEvent;
		SendDueScriptEvents(Loop, Settings.Script, Frame, NextEvent);
		// An event sent after a return means the script plays on, so an earlier return no longer
		// ends the run.
		bReturnedSinceLastEvent = bReturnedSinceLastEvent && NextEvent == FirstDue;
		FString Problem;
		if (!Loop.Tick(Problem))
		{
			Output.Problem(Problem);
		}
		// A world that has not stepped yet was loaded at the end of this frame.
		const UWorld* World = Loop.GetWorld();
		if (World && World->GetFrameCounter() == 0 && Loop.GetCurrentMap() == FirstMap)
		{
			++Returns;
			bReturnedSinceLastEvent = true;
		}

		const double Seconds = static_cast<double>(Frame) / FrameRate;
		// The tolerance is in frames; dividing by the rate turns it into seconds, so a time
		// rounded to just under 1 still counts as second 1.
		const int64 WholeSeconds = static_cast<int64>(std::floor(Seconds + FrameTolerance / FrameRate));
		if (WholeSeconds > ReportedSeconds)
		{
			ReportedSeconds = WholeSeconds;
			TArray<FString> Shown;
			if (ReadShownValues(World, Settings.Layout, Shown))
			{
				// Kept from the last successful read, so that the closing line has values even
				// when the world at the end has none to show.
				LastShown = Shown;
			}
			Output.Report(FString::Printf("t=%lld map=%s", static_cast<long long>(WholeSeconds),
				*Loop.GetCurrentMap().ToString()) + JoinValues(Shown));
		}

		const bool bFinished = NextEvent == Settings.Script.Num() && bReturnedSinceLastEvent;
		if (bFinished || Seconds + FrameTolerance / FrameRate >= Settings.SecondsLimit)
		{
			Output.Report(FString::Printf("end t=%.2f reason=%s runs=%d", Seconds, bFinished ? "finished" : "time-limit",
				Returns) + JoinValues(LastShown));
			return bFinished ? EHeadlessRunEnd::Finished : EHeadlessRunEnd::TimeLimit;
		}
	}
}
