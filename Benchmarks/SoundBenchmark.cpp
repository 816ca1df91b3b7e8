#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32 SoundsPerBatch = 2000;
constexpr float FrameSeconds = 1.f / 60.f;

// Starts a batch of self-destroying 2D sounds in one frame; the clock is stopped while the frames
// that play them to their end run.
void SpawnBatchAndPlayItOut(UWorld* World, USoundBase* Sound, benchmark::State* TimedState)
{
	for (int32 Index = 0; Index < SoundsPerBatch; ++Index)
	{
		benchmark::DoNotOptimize(UGameplayStatics::SpawnSound2D(World, Sound));
	}
	if (TimedState)
	{
		TimedState->PauseTiming();
	}
	const int32 Frames = static_cast<int32>(Sound->Duration / FrameSeconds) + 2;
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		World->StepFrame(FrameSeconds);
	}
	if (TimedState)
	{
		TimedState->ResumeTiming();
	}
}

// The cost of SpawnSound2D per call, in batches, after as many sounds as the argument have
// already played and ended in the same world: the player starts one on every input, so a level
// plays thousands. The fresh world (argument 0) is the baseline the others compare with.
void BM_SpawnSound2DAfterEarlierSounds(benchmark::State& State)
{
	static int32 NumWorlds = 0;
	UWorld* World = UWorld::CreateWorld(FName(*FString::Printf("SoundBenchmarkWorld%d", NumWorlds++)));
	World->BeginPlay();
	USoundBase* Sound = NewObject<USoundBase>(World);
	Sound->Duration = 0.05f;
	for (int64 Earlier = 0; Earlier < State.range(0); Earlier += SoundsPerBatch)
	{
		SpawnBatchAndPlayItOut(World, Sound, nullptr);
	}
	for (auto _ : State)
	{
		SpawnBatchAndPlayItOut(World, Sound, &State);
	}
	State.SetItemsProcessed(State.iterations() * SoundsPerBatch);
	World->DestroyWorld();
}
BENCHMARK(BM_SpawnSound2DAfterEarlierSounds)->Arg(0)->Arg(6000)->Arg(24000)->Unit(benchmark::kMicrosecond);
}
