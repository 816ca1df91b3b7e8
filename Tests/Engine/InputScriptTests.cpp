/*
 * Checks the parser for input scripts, which hold one timed key event per line. One table pairs
 * script texts with the events they must give, another pairs faulty texts with the exact message.
 * Further tests load a script from standard input or a file and check which key names are known.
 */
#include "EngineTestHelpers.h"
#include "InputScript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
struct FGoodScriptCase
{
	const char* Name;
	const char* Text;
	TArray<FInputScriptEvent> Expected;
};

TEST(InputScriptTest, GoodScriptsGiveTheirEventsInOrder)
{
	using enum EInputScriptAction;
	// An event holds the time, key, action and the line it came from, counted from 1 with skipped
	// lines included. Only a third word is an action: ".5 Down" taps the Down key, while "0 left
	// down" presses Left.
	const FGoodScriptCase Cases[] = {
		{"empty", "", {}},
		{"comments and blank lines only", "# a run that waits\n\n   \t\n# end\n", {}},
		{"a tap", "1 Enter\n", {{1.0, EKeys::Enter, Tap, 1}}},
		{"no newline at the end", "2.5 A", {{2.5, EKeys::A, Tap, 1}}},
		{"down and up, any case", "0 left down\n0.25 LEFT UP\n", {{0.0, EKeys::Left, Press, 1}, {0.25, EKeys::Left, Release, 2}}},
		{"tabs, carriage returns and a trailing comment", "\t3\tSpaceBar\tDown  # hold\r\n", {{3.0, EKeys::SpaceBar, Press, 1}}},
		{"line numbers count skipped lines", "# start\n\n0 Escape\n", {{0.0, EKeys::Escape, Tap, 3}}},
		{"equal times keep their order", "1 Z\n1 Nine\n1. Up\n", {{1.0, EKeys::Z, Tap, 1}, {1.0, EKeys::Nine, Tap, 2}, {1.0, EKeys::Up, Tap, 3}}},
		{"a fraction without a leading digit", ".5 Down", {{0.5, EKeys::Down, Tap, 1}}},
	};
	for (const FGoodScriptCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TArray<FInputScriptEvent> Events;
		FString Error;
		ASSERT_TRUE(ParseInputScript("run.txt", Case.Text, Events, Error)) << *Error;
		EXPECT_EQ(Events, Case.Expected);
	}
}

struct FBadScriptCase
{
	const char* Text;
	const char* Error;
};

TEST(InputScriptTest, TheFirstBadLineStopsWithItsNumberAndReason)
{
	const FBadScriptCase Cases[] = {
		{"1\n", "run.txt:1: expected <seconds> <key> [down|up]"},
		{"1 A down now\n", "run.txt:1: expected <seconds> <key> [down|up]"},
		{"# fine\n1 A\nsoon A\n", "run.txt:3: \"soon\" is not a time in seconds (such as 2 or 0.5)"},
		{"-1 A\n", "run.txt:1: \"-1\" is not a time in seconds (such as 2 or 0.5)"},
		{"1e3 A\n", "run.txt:1: \"1e3\" is not a time in seconds (such as 2 or 0.5)"},
		{"1.2.3 A\n", "run.txt:1: \"1.2.3\" is not a time in seconds (such as 2 or 0.5)"},
		{". A\n", "run.txt:1: \".\" is not a time in seconds (such as 2 or 0.5)"},
		{"1 Return\n", "run.txt:1: unknown key \"Return\""},
		{"1 Gamepad_DPad_Up\n", "run.txt:1: unknown key \"Gamepad_DPad_Up\""},
		{"1 A sideways\n", "run.txt:1: \"sideways\" is neither down nor up"},
		{"2 A\n\n1.5 B\n", "run.txt:3: 1.5 s comes before 2 s on line 1"},
		{"1 A\n2 Nope\n3 Worse\n", "run.txt:2: unknown key \"Nope\""},
	};
	for (const FBadScriptCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		// Starts with one event, so that a parser which clears or extends the array before it
		// fails is noticed.
		TArray<FInputScriptEvent> Events{{9.0, EKeys::Q, EInputScriptAction::Tap, 9}};
		FString Error;
		EXPECT_FALSE(ParseInputScript("run.txt", Case.Text, Events, Error));
		EXPECT_STREQ(*Error, Case.Error);
		EXPECT_EQ(Events.Num(), 1) << "a bad script leaves the events as they were";
	}
}

TEST(InputScriptTest, StandardInputIsReadForADash)
{
	// The dash selects the given stream, and messages then show <stdin> in place of a file name.
	std::istringstream StandardInput("0 Enter\n2 Five down\noops\n");
	TArray<FInputScriptEvent> Events;
	FString Error;
	EXPECT_FALSE(LoadInputScript("-", StandardInput, Events, Error));
	EXPECT_STREQ(*Error, "<stdin>:3: expected <seconds> <key> [down|up]");

	std::istringstream GoodInput("0 Enter\n2 Five down\n");
	ASSERT_TRUE(LoadInputScript("-", GoodInput, Events, Error)) << *Error;
	EXPECT_EQ(Events, (TArray<FInputScriptEvent>{{0.0, EKeys::Enter, EInputScriptAction::Tap, 1},
						  {2.0, EKeys::Five, EInputScriptAction::Press, 2}}));
}

TEST(InputScriptTest, AFileThatCannotBeReadIsNamed)
{
	std::istringstream Unused;
	TArray<FInputScriptEvent> Events;
	FString Error;
	EXPECT_FALSE(LoadInputScript("/nonexistent/run.txt", Unused, Events, Error));
	EXPECT_STREQ(*Error, "/nonexistent/run.txt: cannot be read");
}

TEST(InputScriptTest, TheKeyboardKeysAreKnownByName)
{
	TArray<FKey> Keys;
	EKeys::GetAllKeys(Keys);
	// 26 letters, 10 digits, 4 arrows, and SpaceBar, Enter and Escape make 43 keys.
	EXPECT_EQ(Keys.Num(), 26 + 10 + 4 + 3);
	// Names match in any case, as "m" and "nine" show. Digits are known by their word only, so "0"
	// is refused below.
	for (const TCHAR* Name : {"A", "m", "Z", "Zero", "nine", "Left", "Up", "Right", "Down", "SpaceBar", "Enter", "Escape"})
	{
		EXPECT_TRUE(EKeys::IsKnownKey(FKey(Name))) << Name;
	}
	for (const TCHAR* Name : {"", "Space", "Return", "0", "AA"})
	{
		EXPECT_FALSE(EKeys::IsKnownKey(FKey(Name))) << Name;
	}
	EXPECT_EQ(EKeys::SpaceBar.GetFName(), FName("SpaceBar"));
}
}
