#pragma once

#include "CoreMinimal.h"
#include "DisplayReport.h"
#include "InputScript.h"

#include <functional>

class FEngineLoop;

struct FHeadlessRunSettings
{
	TArray<FInputScriptEvent> Script;
	// Game time after which the run stops whatever happens.
	double SecondsLimit = 600.0;
	FDisplayLayout Layout;
};

// Where a headless run writes: report lines, and problems the loop reports along the way.
struct FHeadlessRunOutput
{
	std::function<void(const FString& Line)> Report;
	std::function<void(const FString& Message)> Problem;
};

enum class EHeadlessRunEnd : uint8
{
	// Every event was played and the world came back to the first map after it.
	Finished,
	TimeLimit,
};

// Sends the script's events from NextEvent on that are due before Frame (the first frame is 1) to
// the loop as platform key events, and moves NextEvent past them: an event is due before the first
// frame whose game time since the start is at or past its time.
LAUNCH_API void SendDueScriptEvents(FEngineLoop& Loop, const TArray<FInputScriptEvent>& Script, uint64 Frame,
	int32& NextEvent);

// Plays a started loop at its fixed step, as fast as it goes, from the first map of its settings.
// Script events enter as platform key events: an event reaches the input in the first frame whose
// game time since the start is at or past its time (a time of 0 is the first frame). Game time
// counts from the start across map changes.
//
// After each whole second of game time, a line:
//   t=<seconds> map=<map path> <Layout values>
// The run stops once every event has been played and the world has since come back to the first
// map (a run started from the menu ended and content returned to it), or when the game time
// reaches SecondsLimit. Then a last line:
//   end t=<seconds, two decimals> reason=finished|time-limit runs=<n> <Layout values>
// where runs counts the returns to the first map and the values are the last ones read from a
// world that had any of the layout's components (- for those never found).
LAUNCH_API EHeadlessRunEnd RunHeadless(FEngineLoop& Loop, const FHeadlessRunSettings& Settings,
	const FHeadlessRunOutput& Output);
