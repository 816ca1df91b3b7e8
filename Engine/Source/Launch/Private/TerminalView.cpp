/*
 * Plays a started loop against a clock and draws it as character cells. Each turn redraws if the
 * last one changed something, waits for input no longer than the time left before the next step,
 * then runs the steps that are due. A failed tick's message is kept across turns for the status
 * line.
 */
#include "TerminalView.h"

#include "LaunchEngineLoop.h"
#include "TerminalRasterizer.h"

#include <algorithm>

namespace
{
// A wait that ends on a step's time reaches it, whatever the rounding of the clock.
constexpr double ClockToleranceSeconds = 1e-6;

const FColor StatusColor(160, 160, 160);

FString StatusLine(const FEngineLoop& Loop, const FString& Problem)
{
	FString Line = " " + Loop.GetCurrentMap().ToString() + "  |  Q quits";
	if (!Problem.IsEmpty())
	{
		Line += "  |  " + Problem;
	}
	return Line;
}
}

FTerminalGrid ComposeTerminalFrame(const FEngineLoop& Loop, FTerminalSize Size, const FString& Problem)
{
	// With zero rows the world grid is empty and the status text lands on row -1, which the grid
	// drops.
	FTerminalGrid World(Size.Columns, std::max(Size.Rows - 1, 0));
	RasterizeWorld(Loop.GetWorld(), World);
	FTerminalGrid Frame(Size.Columns, Size.Rows);
	for (int32 Row = 0; Row < World.GetHeight(); ++Row)
	{
		for (int32 Column = 0; Column < World.GetWidth(); ++Column)
		{
			Frame.Put(Column, Row, World.Get(Column, Row));
		}
	}
	Frame.PutText(0, Size.Rows - 1, StatusLine(Loop, Problem), StatusColor);
	return Frame;
}

void RunTerminalView(FEngineLoop& Loop, ITerminalScreen& Screen, const std::function<double()>& Clock)
{
	const double StepSeconds = Loop.GetFixedDeltaSeconds();
	FString Problem;
	double NextStep = Clock();
	bool bRedraw = true;
	for (;;)
	{
		if (bRedraw)
		{
			Screen.Present(ComposeTerminalFrame(Loop, Screen.GetSize(), Problem));
			bRedraw = false;
		}
		if (const std::optional<FTerminalInput> Input = Screen.WaitForInput(std::max(NextStep - Clock(), 0.0)))
		{
			if (IsTerminalQuit(*Input))
			{
				return;
			}
			bRedraw |= Input->Kind == ETerminalInputKind::Resize;
			if (const std::optional<FKey> Key = TerminalInputKey(*Input))
			{
				Loop.HandleKeyEvent(*Key, true);
				Loop.HandleKeyEvent(*Key, false);
			}
		}
		const double Now = Clock() + ClockToleranceSeconds;
		for (int32 Steps = 0; Steps < TerminalMaxStepsPerRedraw && Now >= NextStep; ++Steps)
		{
			// Read before the tick, which may change the map; a good tick on the same map leaves
			// an earlier message standing.
			const FName Map = Loop.GetCurrentMap();
			FString Error;
			if (!Loop.Tick(Error))
			{
				Problem = Error;
			}
			else if (Loop.GetCurrentMap() != Map)
			{
				Problem = FString();
			}
			NextStep += StepSeconds;
			bRedraw = true;
		}
		// Still behind after the step limit, so the schedule restarts from the clock: with 0.1 s
		// steps due from 1.0 and the clock at 2.0, four steps reach 1.4, then the next is set to
		// 2.1.
		if (Now >= NextStep)
		{
			NextStep = Now - ClockToleranceSeconds + StepSeconds;
		}
	}
}
