/*
 * Turns command-line words into game options and words the usage text. ParseGameOptions goes from
 * left to right: a flag stands alone, other options take the next word, and numbers must fill
 * their whole word. It fills a local copy, so a failure leaves the caller's options as they were
 * and sets only the error. When an option is repeated, the last value stays.
 */
#include "GameOptions.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
bool ParseSeed(const FString& Text, uint32& OutSeed)
{
	// The largest seed, 4294967295, has ten digits. Ten digits always fit in 64 bits, so the sum
	// cannot overflow before the range check below.
	if (Text.IsEmpty() || Text.Len() > 10)
	{
		return false;
	}
	uint64 Value = 0;
	for (const char Character : Text.ToStdString())
	{
		if (!std::isdigit(static_cast<unsigned char>(Character)))
		{
			return false;
		}
		Value = Value * 10 + static_cast<uint64>(Character - '0');
	}
	if (Value > std::numeric_limits<uint32>::max())
	{
		return false;
	}
	OutSeed = static_cast<uint32>(Value);
	return true;
}

bool ParseSeconds(const FString& Text, double& OutSeconds)
{
	const char* Start = *Text;
	char* End = nullptr;
	const double Seconds = std::strtod(Start, &End);
	// Refuses text with no number, leftovers as in "5s", and the "inf" and "nan" that strtod
	// accepts; "1e999" overflows to infinity and fails too.
	if (End == Start || *End != '\0' || !std::isfinite(Seconds) || Seconds <= 0.0)
	{
		return false;
	}
	OutSeconds = Seconds;
	return true;
}
}

bool ParseGameOptions(const TArray<FString>& Arguments, FGameOptions& OutOptions, FString& OutError)
{
	FGameOptions Options;
	for (int32 Index = 0; Index < Arguments.Num(); ++Index)
	{
		const FString& Option = Arguments[Index];
		if (Option == "--headless")
		{
			Options.bHeadless = true;
			continue;
		}
		if (Option == "--help")
		{
			Options.bShowUsage = true;
			continue;
		}
		// Unknown names are caught before a value is looked for, so a misspelt last option is not
		// reported as lacking one.
		if (Option != "--script" && Option != "--seed" && Option != "--seconds" && Option != "--settings")
		{
			OutError = "unknown option \"" + Option + "\"";
			return false;
		}
		if (Index + 1 >= Arguments.Num() || Arguments[Index + 1].IsEmpty())
		{
			OutError = Option + " needs a value";
			return false;
		}
		// The value is taken as it stands, even with a leading dash, which lets "--script -"
		// through; the increment keeps the loop from reading it as an option.
		const FString& Value = Arguments[++Index];
		if (Option == "--script")
		{
			Options.ScriptPath = Value;
		}
		else if (Option == "--settings")
		{
			Options.SettingsDirectory = Value;
		}
		else if (Option == "--seed")
		{
			uint32 Seed = 0;
			if (!ParseSeed(Value, Seed))
			{
				OutError = "--seed: \"" + Value + "\" is not a whole number from 0 to 4294967295";
				return false;
			}
			Options.Seed = Seed;
		}
		else if (!ParseSeconds(Value, Options.SecondsLimit))
		{
			OutError = "--seconds: \"" + Value + "\" is not a number of seconds above 0";
			return false;
		}
	}
	OutOptions = Options;
	return true;
}

FString GameOptionsUsage(const FString& ProgramName)
{
	return "Usage: " + ProgramName
		+ " [--headless] [--script FILE|-] [--seed N] [--seconds N] [--settings DIR]\n"
		  "  --headless       play without the terminal view (also whenever standard output is not a terminal)\n"
		  "  --script FILE|-  timed key events to play (- reads standard input); without it Enter is tapped at 0 s\n"
		  "  --seed N         seed the random generator with N before the game starts\n"
		  "  --seconds N      stop a headless run after N seconds of game time (default 600)\n"
		  "  --settings DIR   the settings folder (default Settings)\n"
		  "  --help           show this and exit\n";
}
