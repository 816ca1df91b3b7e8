/*
 * Times a dynamic multicast broadcast against a plain loop of member calls, both over listeners
 * made by MakeListeners. Each is run with 1, 8 and 64 listeners and reports iterations times
 * listeners as its items, so the two rates compare per handler call.
 */
#include "BenchmarkListener.h"

#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
TArray<UBenchmarkListener*> MakeListeners(int32 Count)
{
	TArray<UBenchmarkListener*> Listeners;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Listeners.Add(NewObject<UBenchmarkListener>());
	}
	return Listeners;
}

// A broadcast by name to N handlers; the counter is per handler reached.
void BM_BroadcastByName(benchmark::State& State)
{
	const TArray<UBenchmarkListener*> Listeners = MakeListeners(static_cast<int32>(State.range(0)));
	FBenchmarkBeat Beat;
	for (UBenchmarkListener* Listener : Listeners)
	{
		// Binding is done before the timed loop, so only the broadcast is measured.
		Beat.AddDynamic(Listener, &UBenchmarkListener::OnBeat);
	}
	for (auto _ : State)
	{
		Beat.BroadcastDynamicMulticast(0.5f);
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_BroadcastByName)->Arg(1)->Arg(8)->Arg(64);

// The baseline: the same handlers called directly, one member call each.
void BM_DirectMemberCall(benchmark::State& State)
{
	const TArray<UBenchmarkListener*> Listeners = MakeListeners(static_cast<int32>(State.range(0)));
	for (auto _ : State)
	{
		for (UBenchmarkListener* Listener : Listeners)
		{
			Listener->OnBeat(0.5f);
		}
		// Makes the compiler assume memory is read here, so the additions to Total are not merged
		// across iterations.
		benchmark::ClobberMemory();
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_DirectMemberCall)->Arg(1)->Arg(8)->Arg(64);
}
