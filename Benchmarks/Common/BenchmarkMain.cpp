/*
 * Brings the engine up before any benchmark runs; if that fails, it prints the error and exits
 * with 1.
 */
#include "LaunchEngineLoop.h"

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv)
{
	FString Error;
	if (!FEngineLoop::PreInit(Error))
	{
		std::fprintf(stderr, "%s\n", *Error);
		return 1;
	}
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
