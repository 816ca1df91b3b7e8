/*
 * Runs the game program: options and the input script are read first, then the engine is prepared,
 * initialized and handed to one of two players. The curses view gets a run whose output is a
 * terminal; a headless request, redirected output or a screen that fails to open leads to the
 * headless player. A start-up step that fails prints its reason to stderr and ends main with a
 * nonzero code.
 */
#include "CursesScreen.h"
#include "DisplayReport.h"
#include "Engine/MapRegistry.h"
#include "GameOptions.h"
#include "HeadlessRun.h"
#include "InputScript.h"
#include "LaunchEngineLoop.h"
#include "TerminalView.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace
{
constexpr int ExitStartupFailed = 1;
constexpr int ExitUsage = 2;

// The settings name these maps; until content registers the real levels they load empty.
void RegisterPlaceholderMaps()
{
	for (const TCHAR* Path : {"/Game/Maps/MainMenu", "/Game/Maps/InGame"})
	{
		// A path that already has a map keeps it, so real content is not replaced by an empty
		// level.
		if (!FindMap(Path))
		{
			RegisterMap(Path, [](UWorld*) {});
		}
	}
}

int PlayHeadless(FEngineLoop& Loop, const FHeadlessRunSettings& Run)
{
	const FHeadlessRunOutput Output{
		[](const FString& Line) { std::printf("%s\n", *Line); },
		[](const FString& Message) { std::fprintf(stderr, "%s\n", *Message); },
	};
	RunHeadless(Loop, Run, Output);
	return 0;
}

// The terminal view, played by a person at the keyboard; a terminal it cannot drive gets the
// headless run.
int PlayInTerminal(FEngineLoop& Loop, const FHeadlessRunSettings& Run)
{
	FString Error;
	std::unique_ptr<FCursesScreen> Screen = FCursesScreen::Open(Error);
	if (!Screen)
	{
		std::fprintf(stderr, "%s: playing headless\n", *Error);
		return PlayHeadless(Loop, Run);
	}
	const auto Start = std::chrono::steady_clock::now();
	// The view's clock counts seconds from Start on the steady clock, so a change of the system
	// time cannot make it jump.
	RunTerminalView(Loop, *Screen,
		[Start]() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(); });
	return 0;
}
}

int main(int argc, char** argv)
{
	const FString ProgramName = argc > 0 ? argv[0] : "PellmarGame";
	TArray<FString> Arguments;
	for (int Index = 1; Index < argc; ++Index)
	{
		Arguments.Add(argv[Index]);
	}
	FGameOptions Options;
	FString Error;
	if (!ParseGameOptions(Arguments, Options, Error))
	{
		std::fprintf(stderr, "%s: %s\n%s", *ProgramName, *Error, *GameOptionsUsage(ProgramName));
		return ExitUsage;
	}
	if (Options.bShowUsage)
	{
		std::printf("%s", *GameOptionsUsage(ProgramName));
		return 0;
	}

	FHeadlessRunSettings Run;
	Run.SecondsLimit = Options.SecondsLimit;
	Run.Layout = GameDisplayLayout();
	if (Options.ScriptPath.IsEmpty())
	{
		Run.Script = DefaultInputScript();
	}
	else if (!LoadInputScript(Options.ScriptPath, std::cin, Run.Script, Error))
	{
		std::fprintf(stderr, "%s\n", *Error);
		return ExitStartupFailed;
	}

	if (!FEngineLoop::PreInit(Error))
	{
		std::fprintf(stderr, "%s\n", *Error);
		return ExitStartupFailed;
	}
	// Must come before Loop.Init, which receives the settings that name these maps.
	RegisterPlaceholderMaps();
	// Asks whether a seed was given, not whether it is nonzero, so a seed of 0 is applied too.
	if (Options.Seed)
	{
		std::srand(*Options.Seed);
	}
	FEngineLoop Loop;
	if (!Loop.Init(Options.SettingsDirectory, Error))
	{
		std::fprintf(stderr, "Start-up failed: %s\n", *Error);
		return ExitStartupFailed;
	}
	const bool bTerminal = isatty(STDOUT_FILENO) == 1;
	return Options.bHeadless || !bTerminal ? PlayHeadless(Loop, Run) : PlayInTerminal(Loop, Run);
}
