/*
 * Measures the tempo of the music by playing it in a world stepped by hand at a fixed frame time.
 * FPlayingMusic spawns the game manager, ties a listener to its heartbeat and starts the music;
 * the tests then step frames and compare the times the listener noted with the expected intervals.
 * Each instance owns its world and destroys it at the end.
 */
#include "Audio/AudioDevice.h"
#include "ContentTestGame.h"
#include "EngineTestHelpers.h"
#include "Engine/World.h"
#include "Fixtures/ContentBeatListener.h"
#include "GameContentPaths.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// The content's game manager alone in a world, playing its music as the run's start plays it, with
// a listener on the beat: nothing else of a run changes its track.
struct FPlayingMusic
{
	FPlayingMusic()
	{
		World = UWorld::CreateWorld("ContentMusicTest");
		Manager = World->SpawnActor<AGameManager>(ContentClassAt(GamePaths::GameManager));
		World->BeginPlay();
		// The listener needs its world and its binding before the music starts, because the first
		// beat comes in the very first frame.
		Listener = NewObject<UContentBeatListener>(World);
		Listener->World = World;
		Manager->OnHeartBeat.AddDynamic(Listener, &UContentBeatListener::OnHeartBeat);
		Manager->StartPlaySound(Manager->MusicBase);
	}
	~FPlayingMusic() { World->DestroyWorld(); }
	FPlayingMusic(const FPlayingMusic&) = delete;
	FPlayingMusic& operator=(const FPlayingMusic&) = delete;

	void StepFrames(int32 Count) const
	{
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			World->StepFrame(FContentTestGame::FrameSeconds);
		}
	}
	// Adding 0.5 rounds to the nearest frame, so a quotient of 179.99 gives 180 frames and not
	// 179.
	void StepSeconds(double Seconds) const { StepFrames(static_cast<int32>(Seconds / FContentTestGame::FrameSeconds + 0.5)); }

	bool TransitionPlayed() const
	{
		for (const FPlayedSound& Played : AudioDeviceOf(World)->GetPlayedSounds())
		{
			if (Played.Sound.Get() == Manager->TransitionSoundBase && Played.Volume == 0.75f)
			{
				return true;
			}
		}
		return false;
	}

	UWorld* World = nullptr;
	AGameManager* Manager = nullptr;
	UContentBeatListener* Listener = nullptr;
};

TEST(MusicTest, TheNormalTrackBeatsAtTheManagersIntervalFromTheFirstFrame)
{
	FPlayingMusic Music;
	constexpr int32 Frames = 60 * 60;
	Music.StepFrames(Frames);

	// Beat k of the track falls at k intervals of playback; each comes in the frame that reaches it.
	const double Interval = Music.Manager->InitialHeartBeatInterval;
	const double Played = Frames * static_cast<double>(FContentTestGame::FrameSeconds);
	// Counts the beat at 0 too: with an interval of 0.5 and 1.2 seconds played, beats 0, 1 and 2
	// make 3.
	int32 Expected = 0;
	while (Expected * Interval <= Played)
	{
		++Expected;
	}
	const TArray<double>& Times = Music.Listener->BeatTimes;
	EXPECT_EQ(Times.Num(), Expected);
	ASSERT_FALSE(Times.IsEmpty());
	EXPECT_NEAR(Times[0], FContentTestGame::FrameSeconds, 1e-9);
}

TEST(MusicTest, EachBiomeSwitchesToTheTempoOfItsTrack)
{
	struct FCase
	{
		EBridgeType Biome;
		float Interval;
		bool bTransition;
	};
	const FCase Cases[] = {
		{EBridgeType::Normal, 0.4286f, false},
		{EBridgeType::Plank, 0.5f, true},
		{EBridgeType::City, 0.375f, true},
		{EBridgeType::City_OneWay, 0.375f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int32>(Case.Biome));
		// A fresh world per case, so no earlier track or transition sound carries over.
		FPlayingMusic Music;
		Music.StepSeconds(3.0);
		Music.Manager->OnBiomeChange(Case.Biome);
		EXPECT_EQ(Music.TransitionPlayed(), Case.bTransition);
		// The track takes over from the next beat.
		Music.StepSeconds(1.0);

		// Drops the beats of the old track and the changeover, which would distort the mean.
		Music.Listener->BeatTimes.Empty();
		Music.StepSeconds(30.0);
		const TArray<double>& Times = Music.Listener->BeatTimes;
		ASSERT_GT(Times.Num(), 2);
		const double MeanInterval = (Times.Last() - Times[0]) / (Times.Num() - 1);
		// Beats are noted at whole frames, so the span between first and last can be off by up to
		// one frame, shared among all its intervals: with 61 beats, a sixtieth of a frame each.
		EXPECT_NEAR(MeanInterval, Case.Interval, FContentTestGame::FrameSeconds / (Times.Num() - 1) + 1e-9);
	}
}
}
