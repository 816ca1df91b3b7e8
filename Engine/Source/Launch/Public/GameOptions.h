#pragma once

#include "CoreMinimal.h"

#include <optional>

// What the game program is asked to do by its command line:
//   PellmarGame [--headless] [--script FILE|-] [--seed N] [--seconds N] [--settings DIR]
struct FGameOptions
{
	// The headless run, even with a terminal on standard output.
	bool bHeadless = false;
	// The input script; "-" is standard input, empty is none given.
	FString ScriptPath;
	// Given to srand once before the game starts; without it the generator is left as it starts.
	std::optional<uint32> Seed;
	// Game time after which a headless run stops.
	double SecondsLimit = 600.0;
	FString SettingsDirectory = "Settings";
	// --help: the usage, nothing run.
	bool bShowUsage = false;
};

// Arguments after the program's name. False, with the reason, for an unknown option, an option
// without its value or a value that does not fit; a later option overrides an earlier one.
LAUNCH_API bool ParseGameOptions(const TArray<FString>& Arguments, FGameOptions& OutOptions, FString& OutError);

// The usage text, each option on a line of its own.
LAUNCH_API FString GameOptionsUsage(const FString& ProgramName);
