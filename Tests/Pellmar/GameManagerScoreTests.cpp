/*
 * Checks the manager's counters by direct calls: score, multiplier, combo pitch and survive time.
 * A test sets the manager's fields, calls a method and compares the fields afterwards with what
 * the listener heard and what the audio device recorded. Fields, listener and sound list carry
 * over between the cases of one test, so the loops set or clear what they compare before each
 * call. No frames are stepped here, which leaves the called method as the source of every change.
 */
#include "Fixtures/GameManagerTestListener.h"
#include "Fixtures/GameManagerTestWorld.h"

#include "Audio/AudioDevice.h"
#include "Gameplay/GameManager.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
class GameManagerScoreTest : public testing::Test
{
protected:
	const TArray<FPlayedSound>& PlayedSounds() const { return TestWorld.GetAudioDevice().GetPlayedSounds(); }

	// Keeps the playing order, so one comparison covers the number of sounds, their order and
	// their pitch.
	TArray<float> PlayedPitches() const
	{
		TArray<float> Pitches;
		for (const FPlayedSound& Played : PlayedSounds())
		{
			Pitches.Add(Played.Pitch);
		}
		return Pitches;
	}

	// Every sound of the counters is a quiet 2D interface sound of the manager's world.
	void ExpectComboSounds(USoundBase* Sound) const
	{
		// With no sound played the loop checks nothing, so callers have to check the number of
		// sounds themselves.
		for (const FPlayedSound& Played : PlayedSounds())
		{
			EXPECT_EQ(Played.Sound.Get(), Sound);
			EXPECT_EQ(Played.Volume, 0.1f);
			EXPECT_EQ(Played.StartTime, 0.0f);
			EXPECT_TRUE(Played.b2D);
			EXPECT_TRUE(Played.bUISound);
			EXPECT_FALSE(Played.Owner.IsValid());
		}
	}

	// Has to stay first: the manager and the listener are taken from it while the fixture is being
	// built.
	FGameManagerTestWorld TestWorld;
	AGameManager& Manager = TestWorld.GetManager();
	UGameManagerTestListener* Listener = TestWorld.NewListener();
};

struct FScoreCase
{
	int32 Points;
	float Multiplicator;
	// The change after rounding, without the 40 points the score starts from.
	int32 Added;
};

// Halves go up towards positive infinity, not away from zero: 5 * 1.5 = 7.5 adds 8, but -5 * 1.5 =
// -7.5 adds -7. Other values go to the nearest whole number: 6.25 adds 6 and -1.75 adds -2.
TEST_F(GameManagerScoreTest, AddScoreAddsTheProductRoundedHalfUp)
{
	const FScoreCase Cases[] = {
		{5, 1.25f, 6},
		{5, 1.5f, 8},
		{5, 1.75f, 9},
		{100, 1.25f, 125},
		{3, 2.5f, 8},
		{0, 3.5f, 0},
		{-2, 1.25f, -2},
		{-5, 1.5f, -7},
		{-1, 1.75f, -2},
	};
	for (const FScoreCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Points << " at " << Case.Multiplicator);
		Manager.Scoring = 40;
		Manager.Multiplicator = Case.Multiplicator;
		Listener->Scores.Empty();

		Manager.AddScore(Case.Points);

		EXPECT_EQ(Manager.Scoring, 40 + Case.Added);
		// The broadcast goes out even when nothing was added: 0 points still send 40.
		EXPECT_EQ(Listener->Scores, (TArray<int32>{40 + Case.Added}));
		EXPECT_EQ(Manager.Multiplicator, Case.Multiplicator);
	}
}

struct FScoreLimitCase
{
	const TCHAR* Label;
	int32 Scoring;
	int32 Points;
	float Multiplicator;
	int32 Expected;
};

// The score is held at the limit instead of wrapping round: Highest - 2 + 5 would pass the top by
// 3 and stays at Highest. A product that is not a number adds nothing, yet the unchanged 40 is
// broadcast.
TEST_F(GameManagerScoreTest, ScoreStopsAtTheLimitsOfItsRange)
{
	constexpr int32 Highest = std::numeric_limits<int32>::max();
	constexpr int32 Lowest = std::numeric_limits<int32>::min();
	const FScoreLimitCase Cases[] = {
		{"past the top", Highest - 2, 5, 1.0f, Highest},
		{"past the bottom", Lowest + 2, -5, 1.0f, Lowest},
		{"a product beyond any score", 0, Highest, 3.5f, Highest},
		{"a multiplier that is not a number", 40, 5, std::numeric_limits<float>::quiet_NaN(), 40},
	};
	for (const FScoreLimitCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		Manager.Scoring = Case.Scoring;
		Manager.Multiplicator = Case.Multiplicator;
		Listener->Scores.Empty();

		Manager.AddScore(Case.Points);

		EXPECT_EQ(Manager.Scoring, Case.Expected);
		EXPECT_EQ(Listener->Scores, (TArray<int32>{Case.Expected}));
	}
}

struct FComboRunCase
{
	float MaxPitchCombo;
	// Nine pitches for ten increases, because the first increase is silent.
	TArray<float> Pitches;
	float FinalPitchCombo;
};

TEST_F(GameManagerScoreTest, TenIncreasesRaiseTheComboPitchUpToItsLimit)
{
	const FComboRunCase Cases[] = {
		// Silent first, then 1.0 from exactly 1.25, then rising by 0.1.
		{1.8f, {1.0f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f}, 1.8f},
		// A limit below 1.0 keeps every rise at 1.0.
		{0.5f, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 1.0f},
	};
	USoundBase* Combo = TestWorld.NewSound(TEXT("Combo"));
	Manager.StartComboSoundClass = Combo;
	for (const FComboRunCase& Case : Cases)
	{
		SCOPED_TRACE(Case.MaxPitchCombo);
		Manager.Multiplicator = 1.0f;
		Manager.PitchCombo = 1.0f;
		Manager.MaxPitchCombo = Case.MaxPitchCombo;
		TestWorld.GetAudioDevice().ClearPlayedSounds();
		Listener->Multiplicators.Empty();

		// The multiplier before each call runs from 1.0 to 3.25. The call at 1.0 is silent, the
		// one at 1.25 plays without a rise, and the eight from 1.5 on each play and then raise the
		// pitch: 1.0 + 8 * 0.1 = 1.8.
		for (int32 Increase = 0; Increase < 10; ++Increase)
		{
			Manager.AddMultiplicator(0.25f);
		}

		const TArray<float> Pitches = PlayedPitches();
		// The loop below indexes both arrays, so their lengths must agree first.
		ASSERT_EQ(Pitches.Num(), Case.Pitches.Num());
		for (int32 Index = 0; Index < Pitches.Num(); ++Index)
		{
			EXPECT_NEAR(Pitches[Index], Case.Pitches[Index], 1e-5f) << "sound " << Index;
		}
		ExpectComboSounds(Combo);
		// Steps of 0.25 are exact in a float, so 1.0 + 10 * 0.25 can be compared for equality; the
		// pitch steps of 0.1 are not and need a tolerance.
		EXPECT_EQ(Manager.Multiplicator, 3.5f);
		EXPECT_NEAR(Manager.PitchCombo, Case.FinalPitchCombo, 1e-5f);
		EXPECT_EQ(Listener->Multiplicators,
			(TArray<float>{1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f, 3.25f, 3.5f}));

		// Past the limit the pitch stays there.
		Manager.AddMultiplicator(0.25f);
		EXPECT_EQ(Manager.PitchCombo, FMath::Max(Case.MaxPitchCombo, 1.0f));
	}
}

struct FComboStepCase
{
	const TCHAR* Label;
	float Multiplicator;
	float PitchCombo;
	float MaxPitchCombo;
	// The pitch the combo sound is heard at, or 0 for silence.
	float HeardPitch;
	float PitchComboAfter;
};

// Below 1.25 there is silence, at exactly 1.25 a sound with the pitch left alone, above it a sound
// followed by a rise of 0.1. Near the limit the sound is heard at 1.75, and the rise to 1.85 is
// cut to 1.8.
TEST_F(GameManagerScoreTest, ComboSoundDependsOnTheMultiplierBeforeTheIncrease)
{
	const FComboStepCase Cases[] = {
		{"at 1.0", 1.0f, 1.0f, 1.8f, 0.0f, 1.0f},
		{"exactly 1.25", 1.25f, 1.0f, 1.8f, 1.0f, 1.0f},
		{"just below 1.25", 1.2f, 1.0f, 1.8f, 0.0f, 1.0f},
		{"just above 1.25", 1.26f, 1.4f, 1.8f, 1.4f, 1.5f},
		{"near the limit", 2.0f, 1.75f, 1.8f, 1.75f, 1.8f},
	};
	USoundBase* Combo = TestWorld.NewSound(TEXT("Combo"));
	Manager.StartComboSoundClass = Combo;
	for (const FComboStepCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		Manager.Multiplicator = Case.Multiplicator;
		Manager.PitchCombo = Case.PitchCombo;
		Manager.MaxPitchCombo = Case.MaxPitchCombo;
		TestWorld.GetAudioDevice().ClearPlayedSounds();

		Manager.AddMultiplicator(0.25f);

		// A heard pitch of 0 becomes an empty list, so silence is compared like any other result.
		EXPECT_EQ(PlayedPitches(), Case.HeardPitch > 0.0f ? TArray<float>{Case.HeardPitch} : TArray<float>());
		ExpectComboSounds(Combo);
		EXPECT_NEAR(Manager.PitchCombo, Case.PitchComboAfter, 1e-6f);
		EXPECT_EQ(Manager.Multiplicator, Case.Multiplicator + 0.25f);
	}
}

TEST_F(GameManagerScoreTest, ResetPlaysTheBreakSoundEvenWithoutACombo)
{
	USoundBase* Break = TestWorld.NewSound(TEXT("Break"));
	Manager.EndComboSoundClass = Break;
	for (const float Multiplicator : {1.0f, 3.5f})
	{
		SCOPED_TRACE(Multiplicator);
		Manager.Multiplicator = Multiplicator;
		// A leftover pitch from a combo: the break sound must be heard at 1.0 all the same.
		Manager.PitchCombo = 1.8f;
		TestWorld.GetAudioDevice().ClearPlayedSounds();
		Listener->Multiplicators.Empty();

		Manager.ResetMultiplicator();

		EXPECT_EQ(PlayedPitches(), (TArray<float>{1.0f}));
		ExpectComboSounds(Break);
		EXPECT_EQ(Manager.Multiplicator, 1.0f);
		EXPECT_EQ(Manager.PitchCombo, 1.0f);
		EXPECT_EQ(Listener->Multiplicators, (TArray<float>{1.0f}));
	}
}

TEST_F(GameManagerScoreTest, WithoutComboSoundsTheMultiplierStillMovesAndBroadcasts)
{
	for (int32 Increase = 0; Increase < 3; ++Increase)
	{
		Manager.AddMultiplicator(0.25f);
	}
	EXPECT_EQ(Manager.Multiplicator, 1.75f);
	// The increases from 1.0 and 1.25 leave the pitch alone, the one from 1.5 raises it once, even
	// with no sound to play.
	EXPECT_NEAR(Manager.PitchCombo, 1.1f, 1e-6f);

	Manager.ResetMultiplicator();

	EXPECT_TRUE(PlayedSounds().IsEmpty());
	EXPECT_EQ(Manager.Multiplicator, 1.0f);
	EXPECT_EQ(Manager.PitchCombo, 1.0f);
	EXPECT_EQ(Listener->Multiplicators, (TArray<float>{1.25f, 1.5f, 1.75f, 1.0f}));
}

TEST_F(GameManagerScoreTest, PlaySoundTakesItsSecondParameterAsThePitch)
{
	USoundBase* Sound = TestWorld.NewSound(TEXT("Cue"));
	// A null sound is passed over without a record on the device.
	Manager.PlaySound(nullptr, 1.7f);
	EXPECT_TRUE(PlayedSounds().IsEmpty());

	Manager.PlaySound(Sound, 1.7f);

	EXPECT_EQ(PlayedPitches(), (TArray<float>{1.7f}));
	ExpectComboSounds(Sound);
}

TEST_F(GameManagerScoreTest, TimeGameCountsOneSecondAndBroadcastsIt)
{
	// Going from 59 to 60 shows that the counter holds plain seconds and does not start again at a
	// full minute.
	Manager.SurviveTime = 59.0f;

	Manager.TimeGame();

	EXPECT_EQ(Manager.SurviveTime, 60.0f);
	EXPECT_EQ(Listener->SurviveTimes, (TArray<float>{60.0f}));
}
}
