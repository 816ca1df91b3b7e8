// Plays the game from a settings folder with a seed and an input script for a number of seconds
// of game time, and prints each frame's digest, so that two processes or two builds can be
// compared line by line:
//
//   PellmarRunDigest <settings folder> <seed> <script|-> <seconds>
//
// One line per frame: <frame> <map> <digest, 16 hex digits>.
#include "DigestedRun.h"
#include "InputScript.h"
#include "LaunchEngineLoop.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <system_error>

namespace
{
constexpr int ExitStartupFailed = 1;
constexpr int ExitUsage = 2;

bool ParseSeed(std::string_view Text, uint32& OutSeed)
{
	const auto [End, Status] = std::from_chars(Text.data(), Text.data() + Text.size(), OutSeed);
	return Status == std::errc() && End == Text.data() + Text.size();
}

bool ParseSeconds(const char* Text, double& OutSeconds)
{
	char* End = nullptr;
	OutSeconds = std::strtod(Text, &End);
	return End != Text && *End == '\0' && std::isfinite(OutSeconds) && OutSeconds > 0.0;
}
}

int main(int argc, char** argv)
{
	uint32 Seed = 0;
	double Seconds = 0.0;
	if (argc != 5 || !ParseSeed(argv[2], Seed) || !ParseSeconds(argv[4], Seconds))
	{
		std::fprintf(stderr, "usage: %s <settings folder> <seed> <script|-> <seconds>\n", argc > 0 ? argv[0] : "PellmarRunDigest");
		return ExitUsage;
	}
	FString Error;
	TArray<FInputScriptEvent> Script;
	if (!LoadInputScript(argv[3], std::cin, Script, Error) || !FEngineLoop::PreInit(Error))
	{
		std::fprintf(stderr, "%s\n", *Error);
		return ExitStartupFailed;
	}
	std::srand(Seed);
	FEngineLoop Loop;
	if (!Loop.Init(argv[1], Error))
	{
		std::fprintf(stderr, "Start-up failed: %s\n", *Error);
		return ExitStartupFailed;
	}
	const int32 Frames = static_cast<int32>(std::lround(Seconds * Loop.GetSettings().FixedFrameRate));
	const FDigestedRun Run = PlayDigested(Loop, Script, Frames);
	for (const FString& Problem : Run.Problems)
	{
		std::fprintf(stderr, "%s\n", *Problem);
	}
	for (int32 Index = 0; Index < Run.FrameDigests.Num(); ++Index)
	{
		std::printf("%d %s %016llx\n", Index + 1, *Run.FrameMaps[Index].ToString(),
			static_cast<unsigned long long>(Run.FrameDigests[Index]));
	}
	Loop.Exit();
	return 0;
}
