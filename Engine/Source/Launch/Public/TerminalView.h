#pragma once

#include "CoreMinimal.h"
#include "TerminalGrid.h"
#include "TerminalInput.h"

#include <functional>
#include <optional>

class FEngineLoop;

struct FTerminalSize
{
	int32 Columns = 0;
	int32 Rows = 0;
};

// The terminal the view draws on and reads the keyboard from.
class ITerminalScreen
{
public:
	virtual ~ITerminalScreen() = default;

	virtual FTerminalSize GetSize() const = 0;
	// The next input, waiting at most TimeoutSeconds for it; none when nothing came.
	virtual std::optional<FTerminalInput> WaitForInput(double TimeoutSeconds) = 0;
	// Shows Grid from the screen's top left corner.
	virtual void Present(const FTerminalGrid& Grid) = 0;
};

// Steps of the fixed frame run at most between two redraws: after a stall, the view catches up
// this far and lets the rest of the backlog go.
inline constexpr int32 TerminalMaxStepsPerRedraw = 4;

// What the view shows on a screen of Size: the world of the loop over every row but the last, and
// on the last a status line with the map, the quit key and Problem when there is one.
LAUNCH_API FTerminalGrid ComposeTerminalFrame(const FEngineLoop& Loop, FTerminalSize Size, const FString& Problem);

// Plays a started loop in real time on Screen until the quit key: a fixed step each time Clock
// (seconds, never going back) passes the next step's time, redrawn after the steps of each turn and
// after a resize. Each other key is pressed and released before the next step, so it reaches the
// game's input in one frame, as a tap of an input script does. A map the game asks for that does
// not exist is shown on the status line until the map changes.
LAUNCH_API void RunTerminalView(FEngineLoop& Loop, ITerminalScreen& Screen, const std::function<double()>& Clock);
