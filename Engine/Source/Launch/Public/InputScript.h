#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

#include <istream>

// What a script line does with its key.
enum class EInputScriptAction : uint8
{
	// Pressed and released in the same frame.
	Tap,
	// Pressed, held until a line releases it.
	Press,
	Release,
};

// One line of an input script: at Seconds of game time since the start, Action on Key.
struct FInputScriptEvent
{
	double Seconds = 0.0;
	FKey Key;
	EInputScriptAction Action = EInputScriptAction::Tap;
	// Where it was written, for messages.
	int32 Line = 0;

	bool operator==(const FInputScriptEvent& Other) const = default;
};

// Timed key events that drive a run without a person at the keyboard. One event per line:
//   <seconds> <key> [down|up]
// seconds: game time since the start, digits with an optional fraction ("2", "0.5"); never before
//          the line above it.
// key:     a key name of EKeys ("A", "Left", "SpaceBar", "Enter", "Escape", "Zero"), any case.
// down / up: press or release only; without it the key is pressed and released.
// '#' starts a comment that runs to the end of the line; blank lines are skipped.
// False, with "<SourceName>:<line>: <reason>", for the first bad line.
LAUNCH_API bool ParseInputScript(const FString& SourceName, const FString& Text, TArray<FInputScriptEvent>& OutEvents,
	FString& OutError);

// Reads and parses the script at Path; "-" reads StandardInput to its end, named "<stdin>" in
// messages. False, with the reason, for a file that cannot be read or a bad line.
LAUNCH_API bool LoadInputScript(const FString& Path, std::istream& StandardInput, TArray<FInputScriptEvent>& OutEvents,
	FString& OutError);

// The script of a run that is given none: Enter tapped at the start, which starts a run from the
// main menu. The run then ends by itself.
LAUNCH_API TArray<FInputScriptEvent> DefaultInputScript();
