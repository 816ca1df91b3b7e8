/*
 * Checks how a command line turns into game options or into an error text. Two tables drive
 * ParseGameOptions: the good rows compare the parsed fields, the bad rows compare the whole
 * message, and a last test asks for the usage text. Every parse starts from a fresh options
 * object, so a row that leaves an option out shows its default.
 */
#include "EngineTestHelpers.h"
#include "GameOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
struct FGoodOptionsCase
{
	TArray<FString> Arguments;
	bool bHeadless;
	const char* ScriptPath;
	// Empty when no --seed is given, which keeps a missing seed apart from the valid seed 0.
	std::optional<uint32> Seed;
	double SecondsLimit;
	const char* SettingsDirectory;
};

TEST(GameOptionsTest, GoodCommandLines)
{
	// Seeds cover the full uint32 range, so 4294967295 must not pass through a signed type. A
	// repeated option keeps its last value: 1 and then 2 gives 2.
	const FGoodOptionsCase Cases[] = {
		{{}, false, "", std::nullopt, 600.0, "Settings"},
		{{"--headless"}, true, "", std::nullopt, 600.0, "Settings"},
		{{"--script", "-"}, false, "-", std::nullopt, 600.0, "Settings"},
		{{"--headless", "--script", "runs/one.txt", "--seed", "42", "--seconds", "90.5", "--settings", "/tmp/S"},
			true, "runs/one.txt", 42u, 90.5, "/tmp/S"},
		{{"--seed", "0"}, false, "", 0u, 600.0, "Settings"},
		{{"--seed", "4294967295"}, false, "", 4294967295u, 600.0, "Settings"},
		{{"--seed", "1", "--seed", "2"}, false, "", 2u, 600.0, "Settings"},
	};
	for (const FGoodOptionsCase& Case : Cases)
	{
		FGameOptions Options;
		FString Error;
		ASSERT_TRUE(ParseGameOptions(Case.Arguments, Options, Error)) << *Error;
		EXPECT_EQ(Options.bHeadless, Case.bHeadless);
		EXPECT_STREQ(*Options.ScriptPath, Case.ScriptPath);
		EXPECT_EQ(Options.Seed, Case.Seed);
		EXPECT_EQ(Options.SecondsLimit, Case.SecondsLimit);
		EXPECT_STREQ(*Options.SettingsDirectory, Case.SettingsDirectory);
		EXPECT_FALSE(Options.bShowUsage);
	}
}

struct FBadOptionsCase
{
	TArray<FString> Arguments;
	const char* Error;
};

TEST(GameOptionsTest, BadCommandLinesSayWhatIsWrong)
{
	// An empty value counts as a missing one. "-1" after --seed is read as its value and not as an
	// option, so the message is about the number.
	const FBadOptionsCase Cases[] = {
		{{"--fast"}, "unknown option \"--fast\""},
		{{"Settings"}, "unknown option \"Settings\""},
		{{"--headless", "-h"}, "unknown option \"-h\""},
		{{"--script"}, "--script needs a value"},
		{{"--script", ""}, "--script needs a value"},
		{{"--settings"}, "--settings needs a value"},
		{{"--seconds"}, "--seconds needs a value"},
		{{"--seed"}, "--seed needs a value"},
		{{"--seed", "-1"}, "--seed: \"-1\" is not a whole number from 0 to 4294967295"},
		{{"--seed", "4294967296"}, "--seed: \"4294967296\" is not a whole number from 0 to 4294967295"},
		{{"--seed", "12x"}, "--seed: \"12x\" is not a whole number from 0 to 4294967295"},
		{{"--seconds", "0"}, "--seconds: \"0\" is not a number of seconds above 0"},
		{{"--seconds", "soon"}, "--seconds: \"soon\" is not a number of seconds above 0"},
		{{"--seconds", "inf"}, "--seconds: \"inf\" is not a number of seconds above 0"},
	};
	for (const FBadOptionsCase& Case : Cases)
	{
		FGameOptions Options;
		FString Error;
		EXPECT_FALSE(ParseGameOptions(Case.Arguments, Options, Error));
		EXPECT_STREQ(*Error, Case.Error);
	}
}

TEST(GameOptionsTest, HelpAsksForTheUsage)
{
	FGameOptions Options;
	FString Error;
	ASSERT_TRUE(ParseGameOptions({"--help"}, Options, Error)) << *Error;
	EXPECT_TRUE(Options.bShowUsage);
	const FString Usage = GameOptionsUsage("PellmarGame");
	EXPECT_TRUE(Usage.StartsWith("Usage: PellmarGame [--headless] [--script FILE|-] [--seed N] [--seconds N] [--settings DIR]\n"));
	for (const char* Option : {"--headless", "--script", "--seed", "--seconds", "--settings", "--help"})
	{
		// The newline and two spaces tie the match to an option's own line; the bare name of most
		// options already stands in the first line.
		EXPECT_NE(Usage.Find(std::string("\n  ") + Option), INDEX_NONE) << Option;
	}
}
}
