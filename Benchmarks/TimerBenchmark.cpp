#include "BenchmarkTimerTarget.h"

#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
// N looping 0.01 s timers driven by 1/60 s updates, as the game's conveyors and pooled actors run;
// the counter is per timer call.
void BM_LoopingTimers(benchmark::State& State)
{
	const int32 TimerCount = static_cast<int32>(State.range(0));
	FTimerManager TimerManager;
	UBenchmarkTimerTarget* Target = NewObject<UBenchmarkTimerTarget>();
	TArray<FTimerHandle> Handles;
	Handles.SetNum(TimerCount);
	for (FTimerHandle& Handle : Handles)
	{
		TimerManager.SetTimer(Handle, Target, &UBenchmarkTimerTarget::OnTimer, 0.01f, true, 0.f);
	}
	for (auto _ : State)
	{
		TimerManager.Tick(1.f / 60.f);
	}
	State.SetItemsProcessed(Target->Calls);
}
BENCHMARK(BM_LoopingTimers)->Arg(10)->Arg(100)->Arg(10000);

// The baseline: the same calls made directly.
void BM_DirectCalls(benchmark::State& State)
{
	UBenchmarkTimerTarget* Target = NewObject<UBenchmarkTimerTarget>();
	const int64 CallsPerFrame = State.range(0) * 5 / 3;
	for (auto _ : State)
	{
		for (int64 Call = 0; Call < CallsPerFrame; ++Call)
		{
			Target->OnTimer();
			benchmark::ClobberMemory();
		}
	}
	State.SetItemsProcessed(Target->Calls);
}
BENCHMARK(BM_DirectCalls)->Arg(10)->Arg(100)->Arg(10000);
}
