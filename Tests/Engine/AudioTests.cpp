/*
 * Checks audio components playing test sounds in a stepped world, and the engine's list of
 * on-screen messages. A component test gives its component a sound, plays it and steps frames. It
 * then looks at the component's state, at the sound instance that counts how far it has advanced,
 * and at the audio device's record of started sounds. Fades and durations are worked out in whole
 * frames, so the tests can name the frame on which playback must end. The message tests share the
 * global engine and clear its list before and after each test.
 */
#include "Audio/AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Fixtures/AudioTestSound.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
class AudioComponentTest : public testing::Test
{
protected:
	void SetUp() override
	{
		World = UWorld::CreateWorld("AudioComponentTest");
		Owner = World->SpawnActor<AActor>();
		Audio = NewObject<UAudioComponent>(Owner);
		// With this off, the component starts only when a test plays it.
		Audio->SetAutoActivate(false);
	}
	void TearDown() override { World->DestroyWorld(); }

	UAudioTestSound* MakeSound(float Duration, FName Name = NAME_None)
	{
		UAudioTestSound* Sound = NewObject<UAudioTestSound>(World, nullptr, Name);
		Sound->Duration = Duration;
		return Sound;
	}
	// The cast is unchecked and relies on the component playing a UAudioTestSound. The result is
	// null once playback has stopped, so tests read through it only while the sound plays.
	FAudioTestSoundInstance* Instance() const { return static_cast<FAudioTestSoundInstance*>(Audio->GetSoundInstance()); }
	const TArray<FPlayedSound>& PlayedSounds() const { return AudioDeviceOf(World)->GetPlayedSounds(); }
	void StepFrames(int32 Count, float DeltaSeconds)
	{
		// A count of 0 steps nothing, which the duration case that stops on frame 1 depends on.
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			World->StepFrame(DeltaSeconds);
		}
	}

	UWorld* World = nullptr;
	AActor* Owner = nullptr;
	UAudioComponent* Audio = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Playing and stopping

TEST_F(AudioComponentTest, PlayStartsARecordedPlaybackAndStopEndsIt)
{
	UAudioTestSound* Music = MakeSound(0.f, "Music");
	Audio->SetSound(Music);
	Audio->SetUISound(true);
	Audio->SetVolumeMultiplier(0.8f);
	Audio->SetPitchMultiplier(1.1f);
	EXPECT_FALSE(Audio->IsPlaying());

	Audio->Play();

	EXPECT_TRUE(Audio->IsPlaying());
	EXPECT_TRUE(Audio->IsActive());
	ASSERT_NE(Instance(), nullptr);
	ASSERT_EQ(PlayedSounds().Num(), 1);
	const FPlayedSound& Played = PlayedSounds()[0];
	EXPECT_EQ(Played.Sound.Get(), Music);
	EXPECT_EQ(Played.SoundName, FString("Music"));
	EXPECT_EQ(Played.Volume, 0.8f);
	EXPECT_EQ(Played.Pitch, 1.1f);
	// Marking the sound as a UI sound does not make it 2D; the two flags are recorded separately.
	EXPECT_FALSE(Played.b2D);
	EXPECT_TRUE(Played.bUISound);
	EXPECT_EQ(Played.Owner.Get(), Owner);

	Audio->Stop();

	EXPECT_FALSE(Audio->IsPlaying());
	EXPECT_FALSE(Audio->IsActive());
	EXPECT_EQ(Audio->GetSoundInstance(), nullptr);
}

TEST_F(AudioComponentTest, PlayAgainRestartsFromTheStartTime)
{
	Audio->SetSound(MakeSound(0.f));
	Audio->Play();
	World->StepFrame(0.5f);

	Audio->Play(0.25f);

	// The restart drops the half second already played: the position is 0.25, not 0.75. The world
	// clock is untouched, so the second record carries world time 0.5.
	EXPECT_EQ(Instance()->Advanced, 0.25);
	ASSERT_EQ(PlayedSounds().Num(), 2);
	EXPECT_EQ(PlayedSounds()[1].StartTime, 0.25f);
	EXPECT_EQ(PlayedSounds()[1].WorldTime, 0.5);
}

TEST_F(AudioComponentTest, WithoutASoundNothingPlays)
{
	Audio->Play();

	EXPECT_FALSE(Audio->IsPlaying());
	EXPECT_TRUE(PlayedSounds().IsEmpty());
}

TEST_F(AudioComponentTest, SetSoundWhilePlayingStartsTheNewSound)
{
	UAudioTestSound* First = MakeSound(0.f);
	UAudioTestSound* Second = MakeSound(0.f);
	Audio->SetSound(First);
	Audio->Play();
	World->StepFrame(0.5f);

	Audio->SetSound(Second);

	EXPECT_TRUE(Audio->IsPlaying());
	// The new sound starts from its beginning and does not take over the half second the first had
	// reached.
	EXPECT_EQ(Instance()->Advanced, 0.0);
	ASSERT_EQ(PlayedSounds().Num(), 2);
	EXPECT_EQ(PlayedSounds()[1].Sound.Get(), Second);
}

struct FAutoActivateCase
{
	const char* Name;
	bool bAutoActivate;
	bool bPlaysOnBeginPlay;
};

TEST_F(AudioComponentTest, AutoActivationPlaysWhenTheOwnerBeginsPlay)
{
	const FAutoActivateCase Cases[] = {
		{"AutoActivate", true, true},
		{"NoAutoActivate", false, false},
	};
	for (const FAutoActivateCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UAudioComponent* Component = NewObject<UAudioComponent>(World->SpawnActor<AActor>());
		Component->SetSound(MakeSound(0.f));
		Component->SetAutoActivate(Case.bAutoActivate);

		// Begin play goes to this one actor directly, without World->BeginPlay(), so each case
		// sees only its own component start.
		Component->GetOwner()->DispatchBeginPlay();

		EXPECT_EQ(Component->IsPlaying(), Case.bPlaysOnBeginPlay);
	}
}

// ---------------------------------------------------------------------------------------------
// Playback over frames

struct FDurationCase
{
	const char* Name;
	float Duration;
	float StartTime;
	float FrameDelta;
	// The frame on which the sound stops; after the frame before, it still plays.
	int32 StopFrame;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so it has to stay in
// the namespace of FDurationCase.
void PrintTo(const FDurationCase& Case, std::ostream* Os)
{
	*Os << Case.Name;
}

// Adds a case parameter to the component fixture, so each duration case runs as a test of its own
// with a new world.
class AudioDurationTest : public AudioComponentTest, public testing::WithParamInterface<FDurationCase>
{
};

TEST_P(AudioDurationTest, SoundStopsOnTheFrameItsDurationIsReached)
{
	const FDurationCase& Case = GetParam();
	Audio->SetSound(MakeSound(Case.Duration));
	Audio->Play(Case.StartTime);

	// Stops one frame short to show that the sound still plays. In QuarterFrames, three frames
	// reach 0.75 of 1 second and the fourth ends it; in StartedPartWay, one frame goes from 0.5 to
	// 0.75 and the second ends it.
	StepFrames(Case.StopFrame - 1, Case.FrameDelta);
	ASSERT_TRUE(Audio->IsPlaying());
	// The tolerance is for frame times such as 1/60, which a float cannot hold exactly and whose
	// error adds up over 59 frames.
	EXPECT_NEAR(Instance()->Advanced, Case.StartTime + (Case.StopFrame - 1) * double(Case.FrameDelta), 1e-6);
	World->StepFrame(Case.FrameDelta);

	EXPECT_FALSE(Audio->IsPlaying());
	// The end of the sound stops the component but does not destroy it, since bAutoDestroy was not
	// set.
	EXPECT_TRUE(IsValid(Audio));
}

INSTANTIATE_TEST_SUITE_P(Durations, AudioDurationTest,
	testing::Values(FDurationCase{"QuarterFrames", 1.f, 0.f, 0.25f, 4},
		FDurationCase{"SixtiethFrames", 1.f, 0.f, 1.f / 60.f, 60},
		FDurationCase{"FrameLongerThanSound", 0.1f, 0.f, 0.25f, 1},
		FDurationCase{"StartedPartWay", 1.f, 0.5f, 0.25f, 2}),
	[](const testing::TestParamInfo<FDurationCase>& Info) { return std::string(Info.param.Name); });

TEST_F(AudioComponentTest, SoundWithoutDurationPlaysUntilStopped)
{
	Audio->SetSound(MakeSound(0.f));
	Audio->Play();

	// Ten seconds of frames; a duration of 0 means the sound has no end of its own.
	StepFrames(600, 1.f / 60.f);

	EXPECT_TRUE(Audio->IsPlaying());
}

TEST_F(AudioComponentTest, StartingPastTheEndPlaysNothing)
{
	Audio->SetSound(MakeSound(1.f));

	Audio->Play(2.f);

	EXPECT_FALSE(Audio->IsPlaying());
	// The refused start leaves no record either, so the list holds only sounds that really began.
	EXPECT_TRUE(PlayedSounds().IsEmpty());
}

TEST_F(AudioComponentTest, AutoDestroyingComponentGoesWhenItsSoundEnds)
{
	Audio->SetSound(MakeSound(0.5f));
	Audio->bAutoDestroy = true;
	Audio->Play();
	// The component destroys itself below, so from then on it is checked through the weak pointer
	// and Audio is not used again.
	const TWeakObjectPtr<UAudioComponent> Weak(Audio);

	World->StepFrame(0.25f);
	EXPECT_TRUE(Weak.IsValid());
	World->StepFrame(0.25f);

	EXPECT_FALSE(Weak.IsValid());
}

TEST_F(AudioComponentTest, ComponentThatDestroyedItselfIsFreedAndLeavesItsOwner)
{
	AActor* Speaker = World->SpawnActor<AActor>();
	// Auto-activating, so its owner's begin play would start it again if it still counted.
	UAudioComponent* Ended = NewObject<UAudioComponent>(Speaker);
	UAudioComponent* Kept = NewObject<UAudioComponent>(Speaker);
	Kept->SetAutoActivate(false);
	Ended->SetSound(MakeSound(0.25f));
	Ended->bAutoDestroy = true;
	Ended->Play();
	const TWeakObjectPtr<UAudioComponent> WeakEnded(Ended);
	World->StepFrame(0.25f);
	ASSERT_FALSE(WeakEnded.IsValid());

	// The ended component is gone from the owner's list as well, so both lookups find only the one
	// that is left.
	EXPECT_EQ(Speaker->GetComponents(), (TArray<UActorComponent*>{Kept}));
	EXPECT_EQ(Speaker->GetComponentByClass(UAudioComponent::StaticClass()), Kept);

	World->BeginPlay();

	// The single record comes from the explicit Play() above. Begin play adds none, as Kept does
	// not auto-activate and Ended no longer belongs to the actor.
	EXPECT_EQ(PlayedSounds().Num(), 1);
}

// ---------------------------------------------------------------------------------------------
// Fading out

struct FFadeSample
{
	// Counted from the start of the fade, not from the start of the sound.
	int32 Frame;
	float FadeVolume;
	bool bPlaying;
};

TEST_F(AudioComponentTest, LinearFadeOutHalvesAtHalfTimeAndStopsAtTheEnd)
{
	Audio->SetSound(MakeSound(0.f));
	Audio->Play();
	World->StepFrame(0.25f);

	// Two seconds in frames of 0.25 make eight steps of 0.125 each: 0.875 after one frame, 0.5
	// after four, 0.125 after seven, and 0 with the stop on the eighth.
	Audio->FadeOut(2.f, 0.f, EAudioFaderCurve::Linear);

	const FFadeSample Samples[] = {
		{1, 0.875f, true},
		{4, 0.5f, true},
		{7, 0.125f, true},
		{8, 0.f, false},
	};
	int32 Frame = 0;
	for (const FFadeSample& Sample : Samples)
	{
		SCOPED_TRACE(Sample.Frame);
		// Steps only the frames since the last sample, here 1, 3, 3 and 1, so the samples must be
		// in rising order.
		StepFrames(Sample.Frame - Frame, 0.25f);
		Frame = Sample.Frame;
		EXPECT_FLOAT_EQ(Audio->GetFadeVolume(), Sample.FadeVolume);
		EXPECT_EQ(Audio->IsPlaying(), Sample.bPlaying);
		// After the last sample playback has stopped and there is no instance left to read.
		if (Sample.bPlaying)
		{
			// The sound goes on under the fade: one quarter second before it, then every frame.
			EXPECT_EQ(Instance()->Advanced, 0.25 * (Sample.Frame + 1));
		}
	}
}

TEST_F(AudioComponentTest, FadeOutAtSixtiethFramesStopsAfterItsDuration)
{
	Audio->SetSound(MakeSound(0.f));
	Audio->Play();
	Audio->FadeOut(2.f, 0.f);

	// 60 + 59 + 1 frames of 1/60 second make the two seconds of the fade. Half the volume is left
	// after the first 60, and the sound still plays on frame 119.
	StepFrames(60, 1.f / 60.f);
	EXPECT_NEAR(Audio->GetFadeVolume(), 0.5f, 1e-5f);
	StepFrames(59, 1.f / 60.f);
	EXPECT_TRUE(Audio->IsPlaying());
	World->StepFrame(1.f / 60.f);

	EXPECT_FALSE(Audio->IsPlaying());
}

TEST_F(AudioComponentTest, FadeOutWithoutDurationStopsAtOnce)
{
	Audio->SetSound(MakeSound(0.f));
	Audio->Play();

	Audio->FadeOut(0.f, 0.f);

	EXPECT_FALSE(Audio->IsPlaying());
}

TEST_F(AudioComponentTest, FadeOutWhenNothingPlaysChangesNothing)
{
	Audio->FadeOut(2.f, 0.f);
	World->StepFrame(1.f);

	// With nothing playing the fade does not begin, so the volume is still full after a second of
	// world time.
	EXPECT_EQ(Audio->GetFadeVolume(), 1.f);
	EXPECT_FALSE(Audio->IsPlaying());
}

// ---------------------------------------------------------------------------------------------
// Parameters

TEST_F(AudioComponentTest, ParametersReachThePlayingInstance)
{
	Audio->SetSound(MakeSound(0.f));
	Audio->SetIntParameter("SelectSoundID", 1);
	Audio->Play();

	// The calls go through the interface on the same component, to show that this route reaches
	// the running instance too.
	IAudioParameterControllerInterface* Parameters = Audio;
	Parameters->SetIntParameter("SelectSoundID", 3);
	Parameters->SetTriggerParameter("OnPlayNext");

	// The value set before Play() and the one set after it share a name, so the instance ends with
	// one entry holding the later value 3, not with two.
	EXPECT_EQ(Instance()->IntParameters, (TArray<std::pair<FName, int32>>{{FName("SelectSoundID"), 3}}));
	EXPECT_EQ(Instance()->Triggers, (TArray<FName>{FName("OnPlayNext")}));
}

// ---------------------------------------------------------------------------------------------
// Development messages

class OnScreenMessageTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_NE(GEngine, nullptr);
		// The engine outlives a single test, so messages left by earlier code would upset the
		// counts and indices below.
		GEngine->ClearOnScreenMessages();
	}
	void TearDown() override { GEngine->ClearOnScreenMessages(); }

	TArray<FString> Lines() const
	{
		TArray<FString> Result;
		for (const FOnScreenMessage& Message : GEngine->GetOnScreenMessages())
		{
			Result.Add(Message.Message);
		}
		return Result;
	}
};

TEST_F(OnScreenMessageTest, MessagesAreRecordedWithTheirKeyTimeAndColour)
{
	GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, "Hello");

	ASSERT_EQ(GEngine->GetOnScreenMessages().Num(), 1);
	const FOnScreenMessage& Message = GEngine->GetOnScreenMessages()[0];
	EXPECT_EQ(Message.Key, -1);
	EXPECT_EQ(Message.TimeToDisplay, 5.f);
	EXPECT_EQ(Message.DisplayColor, FColor::Red);
	EXPECT_EQ(Message.Message, FString("Hello"));
}

TEST_F(OnScreenMessageTest, UnkeyedMessagesAddLinesAndKeyedOnesReplaceTheirLine)
{
	GEngine->AddOnScreenDebugMessage(-1, 1.f, FColor::White, "First");
	GEngine->AddOnScreenDebugMessage(7, 1.f, FColor::White, "Score 1");
	GEngine->AddOnScreenDebugMessage(-1, 1.f, FColor::White, "First");
	GEngine->AddOnScreenDebugMessage(-1, 1.f, FColor::White, "Bottom", false);
	GEngine->AddOnScreenDebugMessage(7, 2.f, FColor::Green, "Score 2");

	// Key -1 adds a line even when the text repeats, so both "First" lines stay. Key 7 rewrites
	// its line in place, at index 1, with new text, colour and time.
	EXPECT_EQ(Lines(), (TArray<FString>{"First", "Score 2", "First", "Bottom"}));
	EXPECT_EQ(GEngine->GetOnScreenMessages()[1].DisplayColor, FColor::Green);
	EXPECT_EQ(GEngine->GetOnScreenMessages()[1].TimeToDisplay, 2.f);
}

TEST_F(OnScreenMessageTest, InitEngineGlobalsKeepsTheEngine)
{
	UEngine* Engine = GEngine;

	// The engine already exists at this point, and a repeated call must not replace it, or
	// pointers held to it would go stale.
	InitEngineGlobals();

	EXPECT_EQ(GEngine, Engine);
}
}
