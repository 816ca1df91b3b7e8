#include "Animation/AnimInstance.h"
#include "Audio/AudioDevice.h"
#include "Components/AudioComponent.h"
#include "ContentTestGame.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameContentPaths.h"
#include "GameFramework/Actor.h"
#include "Gameplay/Players.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

// The address sanitizer keeps its own count of what is allocated; outside it the C library's is read.
#if defined(__SANITIZE_ADDRESS__)
#define PELLMAR_SOAK_SANITIZER_COUNT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLMAR_SOAK_SANITIZER_COUNT 1
#endif
#endif

#if defined(PELLMAR_SOAK_SANITIZER_COUNT)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
#include <cstddef>
// g++ ships the runtime without this header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

namespace
{
constexpr int32 FramesPerSecond = 60;
constexpr int32 SecondsPerMinute = 60;
// Short enough for every CI run; PELLMAR_SOAK_SECONDS=3600 plays the whole hour.
constexpr int32 DefaultSoakSeconds = 300;
// The first minute is the baseline, so a soak needs at least one more to say anything.
constexpr int32 ShortestSoakSeconds = 2 * SecondsPerMinute;

// Containers of the world that keep their memory (the timers' slots and heap, each anim instance's
// playing montages, the lines on screen) grow to their peak over the first minutes, by doubling or
// by half again, and the one-shot sounds playing at a moment hold some too: a seeded hour stays
// within 5 KB of its first minute. 16 KiB leaves room for other seeds, while a leak of a few bytes
// a frame (216,000 frames in the hour) or of a few dozen a beat goes far past it.
constexpr uint64 PeakGrowthBytes = 16 * 1024;
// What the engine keeps from one level to the next (the object array's free slots, the object
// hash's buckets, the names made so far) grows with the largest level so far: in a seeded hour of
// 137 runs every return to the menu came within 100 bytes of the first.
constexpr uint64 LevelChangeGrowthBytes = 4 * 1024;

int32 SoakSeconds()
{
	const char* Text = std::getenv("PELLMAR_SOAK_SECONDS");
	if (!Text || !*Text)
	{
		return DefaultSoakSeconds;
	}
	char* End = nullptr;
	const long Seconds = std::strtol(Text, &End, 10);
	if (*End != '\0' || Seconds < ShortestSoakSeconds || Seconds > 24 * 3600)
	{
		ADD_FAILURE() << "PELLMAR_SOAK_SECONDS must be a whole number of seconds from " << ShortestSoakSeconds
					  << " to 86400, not \"" << Text << "\"";
		return DefaultSoakSeconds;
	}
	return static_cast<int32>(Seconds);
}

// The bytes allocated now, and how far that count moves with no change in what is live.
#if defined(PELLMAR_SOAK_SANITIZER_COUNT)
uint64 AllocatedBytes()
{
	return __sanitizer_get_current_allocated_bytes();
}
// The sanitizer counts exactly the bytes asked for and not yet freed.
constexpr uint64 AllocatorNoiseBytes = 0;
#else
uint64 AllocatedBytes()
{
	const struct mallinfo2 Info = mallinfo2();
	return Info.uordblks + Info.hblkhd;
}
// The C library counts as in use the freed chunks its thread cache keeps for reuse (up to seven of
// each small size) and rounds every chunk up: in a seeded hour of runs that moved the count by 6 KB.
constexpr uint64 AllocatorNoiseBytes = 64 * 1024;
#endif

template <class T>
TArray<T*> LiveObjectsOf()
{
	TArray<UObject*> Objects;
	GetObjectsOfClass(T::StaticClass(), Objects);
	TArray<T*> Found;
	for (UObject* Object : Objects)
	{
		Found.Add(static_cast<T*>(Object));
	}
	return Found;
}

// The one-shot sounds playing now: each is an audio component made for it that destroys itself as
// it ends.
int32 OneShotSoundsPlaying()
{
	int32 Playing = 0;
	for (const UAudioComponent* Component : LiveObjectsOf<UAudioComponent>())
	{
		Playing += Component->bAutoDestroy && Component->IsPlaying() ? 1 : 0;
	}
	return Playing;
}

// The buffers of the engine's two records of what was heard and played lately: the audio device's
// latest sounds (1024 to 2048 of them) and each anim instance's latest 64 montage calls. They fill
// for minutes: a run starts a few hundred sounds a minute. Each record is checked to hold no more
// than its bound, so its buffer cannot grow past the size that bound needs.
uint64 RecordBufferBytes(const UWorld& World)
{
	uint64 Bytes = 0;
	if (const FAudioDevice* Device = AudioDeviceOf(&World))
	{
		EXPECT_LE(Device->GetPlayedSounds().Num(), 2 * FAudioDevice::MinPlayedSoundsKept);
		Bytes += static_cast<uint64>(Device->GetPlayedSounds().Max()) * sizeof(FPlayedSound);
	}
	for (const UAnimInstance* Instance : LiveObjectsOf<UAnimInstance>())
	{
		EXPECT_LE(Instance->GetMontageCalls().Num(), UAnimInstance::MaxRecordedMontageCalls);
		Bytes += static_cast<uint64>(Instance->GetMontageCalls().Max()) * sizeof(FAnimMontageCall);
	}
	return Bytes;
}

// The most the audio device's record holds in sound names: each entry copies its sound's name.
uint64 RecordedNameBytes()
{
	uint64 Longest = 0;
	for (const USoundBase* Sound : LiveObjectsOf<USoundBase>())
	{
		Longest = std::max(Longest, static_cast<uint64>(Sound->GetName().Len()) + 1);
	}
	return 2 * static_cast<uint64>(FAudioDevice::MinPlayedSoundsKept) * Longest;
}

// What the process holds: live objects and allocated bytes.
struct FFootprint
{
	int32 Objects = 0;
	uint64 Bytes = 0;
};

FFootprint CurrentFootprint()
{
	return {FUObjectArray::Get().GetObjectArrayNumMinusAvailable(), AllocatedBytes()};
}

// The footprint of a level in play, less what breathes with the moment and with the records: the
// one-shot sounds playing and the records' buffers. Read last, so that the lists made to find
// those are gone from it.
FFootprint PlayingFootprint(const UWorld& World)
{
	const int32 Sounds = OneShotSoundsPlaying();
	const uint64 Records = RecordBufferBytes(World);
	const FFootprint Footprint = CurrentFootprint();
	return {Footprint.Objects - Sounds, Footprint.Bytes - Records};
}

FString Describe(const FFootprint& Footprint)
{
	return FString::Printf("%d objects, %llu bytes", Footprint.Objects, static_cast<unsigned long long>(Footprint.Bytes));
}

// Keys at seeded random times, from a generator of the soak's own so the game's draws stay the
// game's: after a pause of 1 to 40 frames a key goes down, and 1 to 10 frames later up again.
class FRandomKeys
{
public:
	FRandomKeys(uint32 InSeed, std::initializer_list<const TCHAR*> InKeys) : Seed(InSeed), Keys(InKeys) {}

	// Presses or lets go of a key, as the front ends do between frames.
	void BeforeFrame(FEngineLoop& Loop)
	{
		if (--FramesToNext > 0)
		{
			return;
		}
		if (HeldKey)
		{
			Loop.HandleKeyEvent(HeldKey, false);
			HeldKey = nullptr;
			FramesToNext = Draw(1, 40);
		}
		else
		{
			HeldKey = Keys[Draw(0, Keys.Num() - 1)];
			Loop.HandleKeyEvent(HeldKey, true);
			FramesToNext = Draw(1, 10);
		}
	}

private:
	int32 Draw(int32 Lowest, int32 Highest)
	{
		Seed = Seed * 1664525u + 1013904223u;
		return Lowest + static_cast<int32>((Seed >> 8) % static_cast<uint32>(Highest - Lowest + 1));
	}

	uint32 Seed;
	TArray<const TCHAR*> Keys;
	const TCHAR* HeldKey = nullptr;
	int32 FramesToNext = 1;
};

// What the watched worlds spawned or destroyed since they were watched, the first few named.
class FActorChurn
{
public:
	void Watch(UWorld& World)
	{
		World.AddOnActorSpawnedHandler([this](AActor* Actor) { Note("spawned", *Actor); });
		World.AddOnActorDestroyedHandler([this](AActor* Actor) { Note("destroyed", *Actor); });
	}

	int32 Num() const { return Count; }
	const FString& FirstFew() const { return Described; }

private:
	void Note(const TCHAR* What, const AActor& Actor)
	{
		if (++Count <= 5)
		{
			const UWorld* World = Actor.ActorWorldAccessor();
			Described += FString::Printf("%s %s at %.2f s; ", What, *Actor.GetName(), World ? World->WorldClockSeconds : 0.0);
		}
	}

	int32 Count = 0;
	FString Described;
};

APlayers* PlayerOf(const FContentTestGame& Game)
{
	const TArray<AActor*> Players = Game.ActorsOf(APlayers::StaticClass());
	return Players.Num() == 1 ? static_cast<APlayers*>(Players[0]) : nullptr;
}

// The in-game level played for the soak's length by a player who cannot be hurt, with random lane
// and mask keys: no actor is spawned or destroyed once the level has begun, and from the second
// minute on no sample, taken each second, has more live objects or bytes than the first minute's
// highest (the bytes with the allowance for the sound names in the audio record and for peaks).
TEST(SoakTest, AnEndlessRunSpawnsNothingAndStaysFlatAfterItsFirstMinute)
{
	FActorChurn Churn;
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	std::srand(11);
	ASSERT_TRUE(Game.LoadMap(GamePaths::InGameMap)) << *Game.GetError();
	APlayers* Player = PlayerOf(Game);
	ASSERT_NE(Player, nullptr);
	Player->bIsInvincible = true;
	UWorld* World = Game.GetWorld();
	Churn.Watch(*World);
	FRandomKeys Keys(17, {"A", "D", "S", "J", "K", "L"});
	const uint64 ByteAllowance = RecordedNameBytes() + PeakGrowthBytes + AllocatorNoiseBytes;

	const int32 Seconds = SoakSeconds();
	FFootprint FirstMinuteHigh;
	FFootprint LaterHigh;
	int32 LaterHighSecond = 0;
	for (int32 Second = 1; Second <= Seconds; ++Second)
	{
		for (int32 Frame = 0; Frame < FramesPerSecond; ++Frame)
		{
			Keys.BeforeFrame(Game.GetLoop());
			Game.StepFrames(1);
		}
		ASSERT_EQ(Game.GetWorld(), World) << "the level changed after " << Second << " s";
		const FFootprint Now = PlayingFootprint(*World);
		FFootprint& High = Second <= SecondsPerMinute ? FirstMinuteHigh : LaterHigh;
		if (Second > SecondsPerMinute && (Now.Objects > High.Objects || Now.Bytes > High.Bytes))
		{
			LaterHighSecond = Second;
		}
		High = {std::max(High.Objects, Now.Objects), std::max(High.Bytes, Now.Bytes)};
	}

	EXPECT_EQ(Churn.Num(), 0) << *Churn.FirstFew();
	EXPECT_LE(LaterHigh.Objects, FirstMinuteHigh.Objects)
		<< "first minute: " << *Describe(FirstMinuteHigh) << "; later, last high at " << LaterHighSecond << " s: " << *Describe(LaterHigh);
	EXPECT_LE(LaterHigh.Bytes, FirstMinuteHigh.Bytes + ByteAllowance)
		<< "first minute: " << *Describe(FirstMinuteHigh) << "; later, last high at " << LaterHighSecond << " s: " << *Describe(LaterHigh)
		<< "; allowance " << ByteAllowance;
}

// Runs that end and start again for the soak's length: a player who can be hurt, random keys with
// Enter among them. Each time the game is back on the main menu it holds as many live objects as
// the first time it came back, and its bytes stay within a small margin of that first return (the
// first run grows what the engine keeps across levels, such as the tables of objects and names, to
// the in-game level's size, and leaves its world's empty package to be used again); no level
// spawns or destroys an actor once it has begun.
TEST(SoakTest, RunsThatEndAndStartAgainComeBackToTheSameMenu)
{
	FActorChurn Churn;
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	std::srand(23);
	ASSERT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::MainMenuMap));
	Churn.Watch(*Game.GetWorld());
	FRandomKeys Keys(29, {"A", "D", "S", "J", "K", "L", "Enter"});

	const int32 Seconds = SoakSeconds();
	int32 Runs = 0;
	int32 Returns = 0;
	FFootprint FirstReturn;
	FFootprint LaterHigh;
	int32 LaterLowestObjects = 0;
	for (int32 Frame = 0; Frame < Seconds * FramesPerSecond; ++Frame)
	{
		Keys.BeforeFrame(Game.GetLoop());
		Game.StepFrames(1);
		// A level loaded after the frame has not stepped one of its own yet.
		UWorld* World = Game.GetWorld();
		if (World->GetFrameCounter() > 0)
		{
			continue;
		}
		Churn.Watch(*World);
		if (Game.GetLoop().GetCurrentMap() != FName(GamePaths::MainMenuMap))
		{
			++Runs;
			continue;
		}
		// The development lines of a run's last seconds are still up when the menu comes back, a
		// few more or fewer each time: each sample is taken without them. They go by themselves
		// seconds later, and the endless run soaks them whole.
		GEngine->ClearOnScreenMessages();
		const FFootprint Now = CurrentFootprint();
		if (++Returns == 1)
		{
			FirstReturn = LaterHigh = Now;
			LaterLowestObjects = Now.Objects;
		}
		LaterLowestObjects = std::min(LaterLowestObjects, Now.Objects);
		LaterHigh = {std::max(LaterHigh.Objects, Now.Objects), std::max(LaterHigh.Bytes, Now.Bytes)};
	}

	// A run with random keys ends well within two minutes.
	EXPECT_GE(Runs, Seconds / 120);
	EXPECT_GE(Returns, Runs - 1);
	EXPECT_EQ(Churn.Num(), 0) << *Churn.FirstFew();
	EXPECT_EQ(LaterHigh.Objects, FirstReturn.Objects) << "first return: " << *Describe(FirstReturn);
	EXPECT_EQ(LaterLowestObjects, FirstReturn.Objects) << "first return: " << *Describe(FirstReturn);
	EXPECT_LE(LaterHigh.Bytes, FirstReturn.Bytes + LevelChangeGrowthBytes + AllocatorNoiseBytes)
		<< "first return: " << *Describe(FirstReturn) << "; highest later: " << *Describe(LaterHigh);
}
}
