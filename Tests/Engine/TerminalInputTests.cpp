/*
 * Checks how one terminal input becomes an engine key or a request to quit, and how an RGB colour
 * is reduced to an entry of the terminal's palette. The key and colour checks run over tables
 * whose rows are named through SCOPED_TRACE, so a failure tells which row it came from. The
 * functions under test are called directly, with no world or screen.
 */
#include "InputCoreTypes.h"
#include "TerminalInput.h"
#include "TerminalPalette.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
struct FKeyCase
{
	const char* Name;
	FTerminalInput Input;
	// Empty when the input must give no key at all.
	std::optional<FKey> Key;
};

TEST(TerminalInputTest, KeysReachTheGameByTheirEngineNames)
{
	const FKeyCase Cases[] = {
		{"a letter", {ETerminalInputKind::Character, U'a'}, EKeys::A},
		{"a capital", {ETerminalInputKind::Character, U'Z'}, EKeys::Z},
		{"the last letter", {ETerminalInputKind::Character, U'z'}, EKeys::Z},
		{"a digit", {ETerminalInputKind::Character, U'5'}, EKeys::Five},
		{"zero", {ETerminalInputKind::Character, U'0'}, EKeys::Zero},
		{"nine", {ETerminalInputKind::Character, U'9'}, EKeys::Nine},
		{"space", {ETerminalInputKind::Character, U' '}, EKeys::SpaceBar},
		{"a carriage return", {ETerminalInputKind::Character, U'\r'}, EKeys::Enter},
		{"a line feed", {ETerminalInputKind::Character, U'\n'}, EKeys::Enter},
		{"the escape character", {ETerminalInputKind::Character, U'\x1b'}, EKeys::Escape},
		{"left", {ETerminalInputKind::Left}, EKeys::Left},
		{"right", {ETerminalInputKind::Right}, EKeys::Right},
		{"up", {ETerminalInputKind::Up}, EKeys::Up},
		{"down", {ETerminalInputKind::Down}, EKeys::Down},
		{"the enter key", {ETerminalInputKind::Enter}, EKeys::Enter},
		{"the escape key", {ETerminalInputKind::Escape}, EKeys::Escape},
		{"punctuation", {ETerminalInputKind::Character, U'!'}, std::nullopt},
		{"a letter past the alphabet", {ETerminalInputKind::Character, U'{'}, std::nullopt},
		{"a letter with an accent", {ETerminalInputKind::Character, 0xE9}, std::nullopt},
		{"a resize", {ETerminalInputKind::Resize}, std::nullopt},
	};
	for (const FKeyCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const std::optional<FKey> Key = TerminalInputKey(Case.Input);
		// Has to be fatal: the names are compared through Case.Key, which may only be dereferenced
		// when both sides hold a key.
		ASSERT_EQ(Key.has_value(), Case.Key.has_value());
		if (Key)
		{
			EXPECT_EQ(Key->GetFName(), Case.Key->GetFName());
			EXPECT_TRUE(EKeys::IsKnownKey(*Key));
		}
	}
}

TEST(TerminalInputTest, QIsTheQuitKeyInEitherCase)
{
	EXPECT_TRUE(IsTerminalQuit({ETerminalInputKind::Character, U'q'}));
	EXPECT_TRUE(IsTerminalQuit({ETerminalInputKind::Character, U'Q'}));
	EXPECT_FALSE(IsTerminalQuit({ETerminalInputKind::Character, U'a'}));
	EXPECT_FALSE(IsTerminalQuit({ETerminalInputKind::Escape}));
	// The character counts only with the Character kind, so a q carried by a resize does not quit.
	EXPECT_FALSE(IsTerminalQuit({ETerminalInputKind::Resize, U'q'}));
}

struct FPaletteCase
{
	const char* Name;
	FColor Color;
	FTerminalPaletteColor Expected;
};

TEST(TerminalPaletteTest, ColoursGoToTheNearestOfTheTerminalsEight)
{
	// The index adds 1 for red, 2 for green and 4 for blue: orange (255, 165, 0) has red and
	// green, so 1 + 2 = 3. Red alone at 128 still counts as red; at 127 it falls to index 0, and
	// the bright flag makes it dark grey. At 223 red is not yet bright, at 255 it is.
	const FPaletteCase Cases[] = {
		{"red", FColor(255, 0, 0), {1, true}},
		{"dark red", FColor(128, 0, 0), {1, false}},
		{"green", FColor(0, 255, 0), {2, true}},
		{"orange reads as yellow", FColor(255, 165, 0), {3, true}},
		{"blue", FColor(0, 0, 255), {4, true}},
		{"magenta", FColor(255, 0, 255), {5, true}},
		{"cyan", FColor(0, 200, 200), {6, false}},
		{"white", FColor(255, 255, 255), {7, true}},
		{"light grey", FColor(160, 160, 160), {7, false}},
		{"just below bright", FColor(223, 0, 0), {1, false}},
		{"dark grey still shows", FColor(80, 80, 80), {0, true}},
		{"nearly red shows as dark grey", FColor(127, 0, 0), {0, true}},
		{"near black", FColor(40, 40, 40), {0, false}},
		{"black", FColor(0, 0, 0), {0, false}},
	};
	for (const FPaletteCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FTerminalPaletteColor Nearest = NearestTerminalColor(Case.Color);
		EXPECT_EQ(Nearest.Index, Case.Expected.Index);
		EXPECT_EQ(Nearest.bBright, Case.Expected.bBright);
	}
}
}
