#include "Engine/World.h"
#include "GameContentPaths.h"
#include "Gameplay/Players.h"
#include "LaunchEngineLoop.h"
#include "UObject/Class.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

// Every allocation of the program is counted, so a frame's allocations can be read off: the plain
// forms and the aligned ones, which the engine's arrays and objects use. The replacements pair
// malloc with free, which g++ cannot see once they are inlined into each other.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace
{
std::atomic<uint64> AllocationCount{0};

void* CountedAllocation(std::size_t Size, std::size_t Alignment)
{
	AllocationCount.fetch_add(1, std::memory_order_relaxed);
	Size = Size ? Size : 1;
	// aligned_alloc wants a size that is a whole number of alignments.
	void* Memory = Alignment <= alignof(std::max_align_t) ? std::malloc(Size)
														 : std::aligned_alloc(Alignment, (Size + Alignment - 1) / Alignment * Alignment);
	if (!Memory)
	{
		throw std::bad_alloc();
	}
	return Memory;
}
}

void* operator new(std::size_t Size)
{
	return CountedAllocation(Size, alignof(std::max_align_t));
}

void* operator new[](std::size_t Size)
{
	return CountedAllocation(Size, alignof(std::max_align_t));
}

void* operator new(std::size_t Size, std::align_val_t Alignment)
{
	return CountedAllocation(Size, static_cast<std::size_t>(Alignment));
}

void* operator new[](std::size_t Size, std::align_val_t Alignment)
{
	return CountedAllocation(Size, static_cast<std::size_t>(Alignment));
}

void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}

void operator delete[](void* Memory) noexcept
{
	std::free(Memory);
}

void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}

void operator delete[](void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}

void operator delete(void* Memory, std::align_val_t) noexcept
{
	std::free(Memory);
}

void operator delete[](void* Memory, std::align_val_t) noexcept
{
	std::free(Memory);
}

void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept
{
	std::free(Memory);
}

void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept
{
	std::free(Memory);
}

namespace
{
using FClock = std::chrono::steady_clock;

constexpr double FrameRate = 60.0;
// Long enough for the run to reach its first biome change and fill its pools.
constexpr int32 WarmUpFrames = 60 * 60;
constexpr const TCHAR* Keys[] = {"A", "D", "S", "J", "K", "L"};

FString SettingsFolder()
{
	const std::string ThisFile = __FILE__;
	return FString(ThisFile.substr(0, ThisFile.rfind("/Benchmarks/"))) + "/Settings";
}

// The in-game level as a run plays it, with a player who cannot be hurt so the run lasts, and a
// key pressed and let go every few beats, drawn from a seeded generator.
class FSteadyRun
{
public:
	explicit FSteadyRun(benchmark::State& State)
	{
		std::srand(1);
		FString Error;
		if (!Loop.Init(SettingsFolder(), Error) || !Loop.LoadMap(GamePaths::InGameMap, Error))
		{
			State.SkipWithError(*Error);
			return;
		}
		for (AActor* Actor : Loop.GetWorld()->GetActors())
		{
			if (Actor->GetClass()->IsChildOf(APlayers::StaticClass()))
			{
				static_cast<APlayers*>(Actor)->bIsInvincible = true;
			}
		}
		for (int32 WarmUp = 0; WarmUp < WarmUpFrames; ++WarmUp)
		{
			Step();
		}
		bReady = true;
	}
	~FSteadyRun() { Loop.Exit(); }

	bool IsReady() const { return bReady; }

	void Step()
	{
		++Frame;
		if (Frame % 37 == 0)
		{
			HeldKey = Keys[Random() % std::size(Keys)];
			Loop.HandleKeyEvent(HeldKey, true);
		}
		else if (Frame % 37 == 1 && HeldKey)
		{
			Loop.HandleKeyEvent(HeldKey, false);
		}
		FString Error;
		Loop.Tick(Error);
	}

private:
	// Its own generator: the game's draws stay the game's.
	uint32 Random()
	{
		Seed = Seed * 1664525u + 1013904223u;
		return Seed >> 16;
	}

	FEngineLoop Loop;
	uint64 Frame = 0;
	uint32 Seed = 7;
	const TCHAR* HeldKey = nullptr;
	bool bReady = false;
};

void SetRunCounters(benchmark::State& State, uint64 Allocations)
{
	const double Frames = static_cast<double>(State.iterations());
	State.counters["frames_per_s"] = benchmark::Counter(Frames, benchmark::Counter::kIsRate);
	// Simulated seconds per wall second, that is, how many times faster than real time.
	State.counters["x_real_time"] = benchmark::Counter(Frames / FrameRate, benchmark::Counter::kIsRate);
	State.counters["allocs_per_frame"] = static_cast<double>(Allocations) / Frames;
}

// One iteration is one frame of steady play at 1/60 s.
void BM_SteadyPlay(benchmark::State& State)
{
	FSteadyRun Run(State);
	if (!Run.IsReady())
	{
		return;
	}
	const uint64 AllocationsBefore = AllocationCount.load();
	for (auto _ : State)
	{
		Run.Step();
	}
	SetRunCounters(State, AllocationCount.load() - AllocationsBefore);
}
BENCHMARK(BM_SteadyPlay)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Where a frame's time goes: the share of each section of the world's frame, and the loop's own
// part after them (the level-change check).
constexpr std::array<const char*, 6> SectionNames = {"input", "audio", "actor_ticks", "timers", "frees", "loop"};
std::array<double, SectionNames.size()> SectionSeconds{};
FClock::time_point SectionStart;

void OnSectionEnded(EWorldFrameSection Section)
{
	const FClock::time_point Now = FClock::now();
	SectionSeconds[static_cast<size_t>(Section)] += std::chrono::duration<double>(Now - SectionStart).count();
	SectionStart = Now;
}

void BM_SteadyPlayPhases(benchmark::State& State)
{
	FSteadyRun Run(State);
	if (!Run.IsReady())
	{
		return;
	}
	SectionSeconds.fill(0.0);
	UWorld::FrameSectionEnded = &OnSectionEnded;
	for (auto _ : State)
	{
		SectionStart = FClock::now();
		Run.Step();
		SectionSeconds.back() += std::chrono::duration<double>(FClock::now() - SectionStart).count();
	}
	UWorld::FrameSectionEnded = nullptr;
	double Total = 0.0;
	for (const double Seconds : SectionSeconds)
	{
		Total += Seconds;
	}
	for (size_t Index = 0; Index < SectionNames.size(); ++Index)
	{
		State.counters[std::string("share_") + SectionNames[Index]] = Total > 0.0 ? SectionSeconds[Index] / Total : 0.0;
	}
}
BENCHMARK(BM_SteadyPlayPhases)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
}
