/*
 * Turns lines of the form "0.5 Enter down" into a list of key events, from a file or from standard
 * input. Each line is cut at '#', split into fields and checked field by field. The first bad line
 * ends the parse with an error that names the source and the line, and the caller's list stays as
 * it was. Times may not go backwards, because the events are later sent in one walk through the
 * list.
 */
#include "InputScript.h"

#include "ConfigFile.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// The fields are views into Line, so they last no longer than the buffer behind it. A carriage
// return counts as a blank, which lets files with Windows line ends parse the same way.
std::vector<std::string_view> SplitFields(std::string_view Line)
{
	std::vector<std::string_view> Fields;
	size_t Start = 0;
	while (true)
	{
		Start = Line.find_first_not_of(" \t\r", Start);
		if (Start == std::string_view::npos)
		{
			return Fields;
		}
		const size_t End = Line.find_first_of(" \t\r", Start);
		Fields.push_back(Line.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start));
		if (End == std::string_view::npos)
		{
			return Fields;
		}
		Start = End;
	}
}

// Digits with an optional fraction: no sign, no exponent, nothing that strtod would take besides.
bool ParseSeconds(std::string_view Text, double& OutSeconds)
{
	size_t Digits = 0;
	bool bPoint = false;
	for (const char Character : Text)
	{
		if (Character == '.' && !bPoint)
		{
			bPoint = true;
		}
		else if (std::isdigit(static_cast<unsigned char>(Character)))
		{
			++Digits;
		}
		else
		{
			return false;
		}
	}
	// Refuses an empty text and a lone "."; "5." and ".5" both have a digit and pass.
	if (Digits == 0)
	{
		return false;
	}
	// strtod needs a terminated string, which a view into the line is not.
	OutSeconds = std::strtod(std::string(Text).c_str(), nullptr);
	return true;
}

bool ParseAction(std::string_view Text, EInputScriptAction& OutAction)
{
	const FString Word(Text);
	if (Word.EqualsIgnoreCase("down"))
	{
		OutAction = EInputScriptAction::Press;
		return true;
	}
	if (Word.EqualsIgnoreCase("up"))
	{
		OutAction = EInputScriptAction::Release;
		return true;
	}
	return false;
}

FString FormatSeconds(double Seconds)
{
	return FString::Printf("%g", Seconds);
}
}

bool ParseInputScript(const FString& SourceName, const FString& Text, TArray<FInputScriptEvent>& OutEvents,
	FString& OutError)
{
	TArray<FInputScriptEvent> Events;
	std::istringstream Lines(Text.ToStdString());
	std::string RawLine;
	for (int32 LineNumber = 1; std::getline(Lines, RawLine); ++LineNumber)
	{
		// Without a '#', find returns npos and substr takes the whole line.
		const std::string_view Line = std::string_view(RawLine).substr(0, RawLine.find('#'));
		const std::vector<std::string_view> Fields = SplitFields(Line);
		if (Fields.empty())
		{
			continue;
		}
		// Returns false so that each check can report and leave in one statement.
		const auto Fail = [&](const FString& Reason)
		{
			OutError = SettingsError(SourceName, LineNumber, Reason);
			return false;
		};
		if (Fields.size() > 3 || Fields.size() < 2)
		{
			return Fail("expected <seconds> <key> [down|up]");
		}
		FInputScriptEvent Event;
		Event.Line = LineNumber;
		if (!ParseSeconds(Fields[0], Event.Seconds))
		{
			return Fail("\"" + FString(Fields[0]) + "\" is not a time in seconds (such as 2 or 0.5)");
		}
		// Equal times are allowed and keep their order in the script.
		if (Events.Num() > 0 && Event.Seconds < Events.Last().Seconds)
		{
			return Fail(FString::Printf("%s s comes before %s s on line %d", *FormatSeconds(Event.Seconds),
				*FormatSeconds(Events.Last().Seconds), Events.Last().Line));
		}
		Event.Key = FKey(FName(Fields[1]));
		if (!EKeys::IsKnownKey(Event.Key))
		{
			return Fail("unknown key \"" + FString(Fields[1]) + "\"");
		}
		// With two fields the event keeps the action it was constructed with.
		if (Fields.size() == 3 && !ParseAction(Fields[2], Event.Action))
		{
			return Fail("\"" + FString(Fields[2]) + "\" is neither down nor up");
		}
		Events.Add(Event);
	}
	// Handed over once the whole text has parsed. A text of blanks and comments alone succeeds
	// with an empty list.
	OutEvents = std::move(Events);
	return true;
}

bool LoadInputScript(const FString& Path, std::istream& StandardInput, TArray<FInputScriptEvent>& OutEvents,
	FString& OutError)
{
	std::ostringstream Contents;
	if (Path == "-")
	{
		Contents << StandardInput.rdbuf();
		return ParseInputScript("<stdin>", FString(Contents.str()), OutEvents, OutError);
	}
	std::ifstream Stream(Path.ToStdString(), std::ios::binary);
	if (!Stream)
	{
		OutError = SettingsError(Path, 0, "cannot be read");
		return false;
	}
	Contents << Stream.rdbuf();
	return ParseInputScript(Path, FString(Contents.str()), OutEvents, OutError);
}

TArray<FInputScriptEvent> DefaultInputScript()
{
	TArray<FInputScriptEvent> Events;
	Events.Add({0.0, EKeys::Enter, EInputScriptAction::Tap, 0});
	return Events;
}
