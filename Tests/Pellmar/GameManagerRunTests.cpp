/*
 * Follows one rhythm run through its life: the start at begin play, the wait for a missing piece,
 * a repeated start and the end. A callback handed to the FPlayerTestWorld constructor places
 * content before begin play, so the manager's lookups can find it. The tests then step simulated
 * time and read the outcome from a listener, from the wired actors and from the audio device's
 * list of played sounds. ExpectWaiting and ExpectRunning describe the two opposite states, and
 * TryStartGame moves a completed level from one to the other. Expected counts depend on the exact
 * number of frames stepped so far.
 */
#include "Fixtures/GameManagerTestListener.h"
#include "Fixtures/GameManagerTestWorld.h"
#include "Fixtures/PlayerTestWorld.h"
#include "Fixtures/SpawnerProbe.h"

#include "Audio/AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/Players.h"
#include "Gameplay/WidgetInWorld.h"
#include "Kismet/GameplayStatics.h"
#include "MetasoundOutput.h"
#include "MetasoundSource.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace
{
// Beats of the test music: frames of 1/60 s reach 0.5, 1.0, ... on frames 30, 60, ...
constexpr float BeatSeconds = 0.5f;
// Whole seconds are counted in frames, so that a test can stop one frame short of a timer and
// check that it has not fired yet.
constexpr int32 FramesPerSecond = 60;

// Used before begin play, this lets the run start by itself. Used later, as a supply step, it only
// fills in the reference, and TryStartGame has to follow.
void AddMusic(FPlayerTestWorld& Level)
{
	// The one interval given repeats for as long as the music plays: after the change in the first
	// frame the tests count further ones at 0.5, 1.0, 1.5 s and so on.
	Level.GetManager().MusicBase = FGameManagerTestWorld::NewMusic(Level.GetWorld(), {BeatSeconds});
}

// The in-game level whole: the display and the music join the manager, the bridge, the spawner
// and the pawn, so the run starts at begin play.
void AddDisplayAndMusic(FPlayerTestWorld& Level)
{
	Level.AddDisplay();
	AddMusic(Level);
}

// The device's list keeps earlier starts as well, so music that was started over counts as 2.
int32 TimesPlayed(const FPlayerTestWorld& Level, const USoundBase* Sound)
{
	int32 Count = 0;
	for (const FPlayedSound& Played : Level.GetAudioDevice().GetPlayedSounds())
	{
		Count += Played.Sound.Get() == Sound ? 1 : 0;
	}
	return Count;
}

// Nothing of a run: no wiring, no survive-time timer, no music.
void ExpectWaiting(const FPlayerTestWorld& Level)
{
	const AGameManager& Manager = Level.GetManager();
	EXPECT_EQ(Level.GetPlayer().GameManagerRef, nullptr);
	EXPECT_FALSE(Manager.PreOnHeartBeat.Contains(&Level.GetPlayer(), "HitTimeMove"));
	EXPECT_EQ(Level.GetSpawner().GameManagerRef, nullptr);
	EXPECT_FALSE(Manager.OnHeartBeat.Contains(&Level.GetSpawner(), "OnRhythmAction"));
	EXPECT_FALSE(Manager.OnHeartBeat.Contains(&Level.GetBridge(), "OnRhythmAction"));
	// A level that waits for its display has none, so the display's own wiring is checked only
	// when there is one.
	if (const AWidgetInWorld* Display = Level.GetDisplay())
	{
		EXPECT_EQ(Display->GameManagerRef, nullptr);
		EXPECT_FALSE(Manager.OnScoreChanged.Contains(Display, "TickScore"));
	}
	// Zero bindings covers the pawn and the manager at once, as both bind here when the run
	// starts.
	EXPECT_EQ(Level.GetBridge().OnBiomeChange.NumBindings(), 0);
	EXPECT_FALSE(Manager.TimeGameTimerHandle.IsValid());
	// A missing audio component counts as silence; the && keeps the null reference from being
	// followed.
	EXPECT_FALSE(Manager.AudioComponent && Manager.AudioComponent->IsPlaying());
	// An empty list also rules out music that was started and stopped again, which IsPlaying alone
	// would miss.
	EXPECT_TRUE(Level.GetAudioDevice().GetPlayedSounds().IsEmpty());
}

// Every actor of the run tied to the manager once.
void ExpectRunning(const FPlayerTestWorld& Level)
{
	AGameManager& Manager = Level.GetManager();
	APlayers& Player = Level.GetPlayer();
	ASpawnerProbe& Spawner = Level.GetSpawner();
	AMoveBridge& Bridge = Level.GetBridge();
	// Followed without a check: the level must have its display before this helper is called.
	AWidgetInWorld& Display = *Level.GetDisplay();

	EXPECT_EQ(Player.GameManagerRef, &Manager);
	EXPECT_TRUE(Manager.PreOnHeartBeat.Contains(&Player, "HitTimeMove"));
	EXPECT_EQ(Spawner.GameManagerRef.Get(), &Manager);
	EXPECT_TRUE(Manager.OnHeartBeat.Contains(&Spawner, "OnRhythmAction"));
	EXPECT_EQ(Bridge.GetGameManager(), &Manager);
	EXPECT_TRUE(Manager.OnHeartBeat.Contains(&Bridge, "OnRhythmAction"));
	EXPECT_TRUE(Bridge.OnBiomeChangeSpawn.Contains(&Spawner, "OnBiomeChange"));
	EXPECT_EQ(Display.GameManagerRef, &Manager);
	EXPECT_EQ(Display.PlayerOneRef, &Player);
	EXPECT_TRUE(Manager.OnScoreChanged.Contains(&Display, "TickScore"));
	EXPECT_TRUE(Player.OnLiveChange.Contains(&Display, "TickLives"));
	// The pawn follows the spawner's bridge, the manager the first bridge of the level: the same one.
	EXPECT_EQ(Bridge.OnBiomeChange.NumBindings(), 2);
	EXPECT_TRUE(Bridge.OnBiomeChange.Contains(&Player, "OnBiomeChangeHandler"));
	EXPECT_TRUE(Bridge.OnBiomeChange.Contains(&Manager, "OnBiomeChange"));

	// A failed ASSERT leaves this helper only, not the calling test. It keeps the rate query below
	// from running on an invalid handle.
	ASSERT_TRUE(Manager.TimeGameTimerHandle.IsValid());
	EXPECT_EQ(Level.GetWorld().WorldTimerManagerAccessor().GetTimerRate(Manager.TimeGameTimerHandle), 1.0f);
	EXPECT_TRUE(Manager.AudioComponent->IsPlaying());
	EXPECT_EQ(Manager.AudioComponent->Sound.Get(), Manager.MusicBase);
	const TArray<FPlayedSound>& Played = Level.GetAudioDevice().GetPlayedSounds();
	// Last() needs at least one entry.
	ASSERT_FALSE(Played.IsEmpty());
	EXPECT_EQ(Played.Last().Sound.Get(), Manager.MusicBase);
	EXPECT_EQ(Played.Last().StartTime, 0.0f) << "from its beginning";
}

// A level that holds the whole run: it starts at begin play.
class GameManagerRunTest : public testing::Test
{
protected:
	// Members are initialised in the order of declaration, so the world has to come first: the
	// references below are taken from it, after its begin play has already started the run.
	FPlayerTestWorld TestWorld{nullptr, AddDisplayAndMusic};
	AGameManager& Manager = TestWorld.GetManager();
	APlayers& Player = TestWorld.GetPlayer();
	ASpawnerProbe& Spawner = TestWorld.GetSpawner();
	AMoveBridge& Bridge = TestWorld.GetBridge();
	AWidgetInWorld& Display = *TestWorld.GetDisplay();
	// Attached after the start, yet in time for the first beat, which comes only with the first
	// frame stepped.
	UGameManagerTestListener* Listener = FGameManagerTestWorld::NewListener(Manager);
};

// ---------------------------------------------------------------------------------------------
// Start

TEST_F(GameManagerRunTest, BeginPlayFindsTheLevelsActorsAndStartsTheRun)
{
	EXPECT_EQ(Manager.SpawnerEnemyRef, &Spawner);
	EXPECT_EQ(Manager.PlayerOneRef, &Player);
	EXPECT_EQ(Manager.WidgetInWorldRef, &Display);
	EXPECT_EQ(Manager.MoveBridgeRef, &Bridge);
	EXPECT_TRUE(Manager.OnMetaSoundOutputChanged.IsBound());
	ExpectRunning(TestWorld);
	// ExpectRunning looks at the last sound alone; a count of one rules out music started twice at
	// begin play.
	EXPECT_EQ(TestWorld.GetAudioDevice().GetPlayedSounds().Num(), 1);
}

TEST_F(GameManagerRunTest, TheFirstBeatComesWithTheFirstChangeOfTheMusicsOutput)
{
	// No countdown, but nothing either before the music has played.
	EXPECT_TRUE(Listener->PreHeartBeats.IsEmpty());

	TestWorld.StepFrame();
	EXPECT_EQ(Listener->PreHeartBeats, (TArray<float>{0.0f}));
	EXPECT_EQ(Listener->HeartBeats, (TArray<float>{0.0f}));
	// It reaches the wired actors: the pawn's window opens and the spawner counts.
	EXPECT_TRUE(Player.bTimeForAction);
	// Each beat adds one to all three counters, so they read the same as the number of beats.
	EXPECT_EQ(Spawner.CurrentSpawnCount, (TArray<int32>{1, 1, 1}));

	// 1 + 28 = 29 frames are 0.483 s, still short of the change at 0.5 s. The single step after it
	// makes 30 frames.
	TestWorld.StepFrames(28);
	EXPECT_EQ(Listener->HeartBeats.Num(), 1);
	TestWorld.StepFrame();
	EXPECT_EQ(Listener->HeartBeats.Num(), 2) << "the next change, 0.5 s in";
	EXPECT_EQ(Spawner.CurrentSpawnCount, (TArray<int32>{2, 2, 2}));
}

TEST_F(GameManagerRunTest, SurviveTimeComesOneSecondAfterTheStartThenEverySecond)
{
	// 59 frames are 0.983 s, one frame short of the timer's rate of 1.0 s.
	TestWorld.StepFrames(FramesPerSecond - 1);
	EXPECT_TRUE(Listener->SurviveTimes.IsEmpty()) << "not at once";
	EXPECT_EQ(Manager.SurviveTime, 0.0f);

	TestWorld.StepFrame();
	EXPECT_EQ(Listener->SurviveTimes, (TArray<float>{1.0f}));

	TestWorld.StepFrames(FramesPerSecond);
	EXPECT_EQ(Listener->SurviveTimes, (TArray<float>{1.0f, 2.0f}));
	// The display hears the same broadcast as the listener through its own binding: 2.0 reads
	// 00:02.
	EXPECT_EQ(Display.Text_Time->Text.ToString(), FString("00:02"));
}

// AddToLevel runs before begin play and leaves one piece out; Supply runs on the finished level
// and fills in that piece. Supply must not start the run itself, because the loop calls
// TryStartGame after it.
struct FWaitingCase
{
	const char* Label;
	// What the level holds besides the manager, the bridge, the spawner and the pawn.
	std::function<void(FPlayerTestWorld&)> AddToLevel;
	// What content supplies before it calls TryStartGame again.
	std::function<void(FPlayerTestWorld&)> Supply;
};

// The wait of 1.5 s is longer than the survive-time period and spans three beat lengths, so a run
// that started too early would show up in the listener.
TEST(GameManagerWaitingTest, ALevelMissingAPieceWaitsUntilContentSuppliesIt)
{
	const FWaitingCase Cases[] = {
		{"without the display", AddMusic,
			[](FPlayerTestWorld& Level) { Level.GetManager().WidgetInWorldRef = Level.AddDisplay(); }},
		{"without the music", [](FPlayerTestWorld& Level) { Level.AddDisplay(); }, AddMusic},
		{"without the audio component",
			[](FPlayerTestWorld& Level)
			{
				// The level gets everything, then only the manager's reference is cleared. The
				// component itself stays on the actor, which is why Supply can find it again by
				// its class. Begin play is expected to leave this reference empty, unlike those to
				// the looked-up actors.
				AddDisplayAndMusic(Level);
				Level.GetManager().AudioComponent = nullptr;
			},
			[](FPlayerTestWorld& Level)
			{
				AGameManager& Manager = Level.GetManager();
				Manager.AudioComponent = Manager.FindComponentByClass<UAudioComponent>();
			}},
	};
	for (const FWaitingCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FPlayerTestWorld Level(nullptr, Case.AddToLevel);
		AGameManager& Manager = Level.GetManager();
		UGameManagerTestListener* Listener = FGameManagerTestWorld::NewListener(Manager);
		// The lookups found what the level holds all the same.
		EXPECT_EQ(Manager.SpawnerEnemyRef, &Level.GetSpawner());
		EXPECT_EQ(Manager.PlayerOneRef, &Level.GetPlayer());
		// In the case without the display both sides are null.
		EXPECT_EQ(Manager.WidgetInWorldRef, Level.GetDisplay());
		EXPECT_EQ(Manager.MoveBridgeRef, &Level.GetBridge());

		Level.StepSeconds(1.5);
		ExpectWaiting(Level);
		EXPECT_TRUE(Listener->HeartBeats.IsEmpty());
		EXPECT_TRUE(Listener->SurviveTimes.IsEmpty());

		Case.Supply(Level);
		Manager.TryStartGame();
		ExpectRunning(Level);
		Level.StepFrame();
		EXPECT_EQ(Listener->HeartBeats.Num(), 1) << "the first beat with the music's first change";
		// 1 + 58 = 59 frames since the start; the step after this one makes 60, which is 1.0 s.
		Level.StepFrames(FramesPerSecond - 2);
		EXPECT_TRUE(Listener->SurviveTimes.IsEmpty());
		Level.StepFrame();
		EXPECT_EQ(Listener->SurviveTimes, (TArray<float>{1.0f})) << "1.0 s after the start, not after begin play";
	}
}

// TakeAway clears one reference of a manager that is otherwise ready, so the cases differ in that
// piece alone.
struct FMissingPieceCase
{
	const char* Label;
	std::function<void(AGameManager&)> TakeAway;
};

// All six pieces have to be checked before anything is bound or played. A check made halfway would
// leave a delegate bound or a timer set, and ExpectWaiting would report it. The references are
// cleared after begin play because its lookups would overwrite them.
TEST(GameManagerWaitingTest, AnyOfTheSixPiecesMissingStopsTheStartBeforeItsFirstStep)
{
	const FMissingPieceCase Cases[] = {
		{"spawner", [](AGameManager& Manager) { Manager.SpawnerEnemyRef = nullptr; }},
		{"player", [](AGameManager& Manager) { Manager.PlayerOneRef = nullptr; }},
		{"display", [](AGameManager& Manager) { Manager.WidgetInWorldRef = nullptr; }},
		{"music", [](AGameManager& Manager) { Manager.MusicBase = nullptr; }},
		{"audio component", [](AGameManager& Manager) { Manager.AudioComponent = nullptr; }},
		{"bridge", [](AGameManager& Manager) { Manager.MoveBridgeRef = nullptr; }},
	};
	for (const FMissingPieceCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// Waiting for its display at begin play; content then supplies it and takes another piece away.
		FPlayerTestWorld Level(nullptr, AddMusic);
		AGameManager& Manager = Level.GetManager();
		// From here on the level is complete: without the next line TryStartGame would start the
		// run.
		Manager.WidgetInWorldRef = Level.AddDisplay();
		Case.TakeAway(Manager);

		Manager.TryStartGame();

		ExpectWaiting(Level);
		// The level keeps its display even in the case where the manager's reference to it is
		// cleared, so the pointer can be followed.
		EXPECT_EQ(Level.GetDisplay()->PlayerOneRef, nullptr);
		EXPECT_EQ(Level.GetPlayer().OnLiveChange.NumBindings(), 1) << "only the test's own listener";
	}
}

// Begin play writes the result of each of these lookups over the typed value: a found actor
// replaces it, and a lookup that finds nothing leaves null.
TEST(GameManagerLookupTest, ReferencesTypedIntoThePlacedManagerDoNotSurviveBeginPlay)
{
	// Both are filled by the callback while Level is being constructed, so they are declared
	// before it and captured by reference.
	ASpawnerProbe* Typed = nullptr;
	AWidgetInWorld* NotInTheLevel = nullptr;
	FPlayerTestWorld Level(nullptr,
		[&Typed, &NotInTheLevel](FPlayerTestWorld& Content)
		{
			AddMusic(Content);
			AGameManager& Manager = Content.GetManager();
			// A second spawner, placed after the level's own, and a display that is no actor of the level.
			Typed = Content.GetWorld().SpawnActor<ASpawnerProbe>();
			// NewObject gives the display the world as its outer but does not spawn it, so a
			// search through the world's actors passes it by.
			NotInTheLevel = NewObject<AWidgetInWorld>(&Content.GetWorld());
			Manager.SpawnerEnemyRef = Typed;
			Manager.WidgetInWorldRef = NotInTheLevel;
		});
	AGameManager& Manager = Level.GetManager();

	EXPECT_EQ(Manager.SpawnerEnemyRef, &Level.GetSpawner()) << "the first spawner of the world";
	EXPECT_EQ(Manager.WidgetInWorldRef, nullptr) << "the level has no display";
	ExpectWaiting(Level);
	// Neither typed object may have been wired before the lookups replaced it.
	EXPECT_EQ(Typed->GameManagerRef, nullptr);
	EXPECT_EQ(NotInTheLevel->GameManagerRef, nullptr);
}

// This delegate holds a single binding, so binding it again at begin play drops the earlier target
// instead of adding a second one.
TEST(GameManagerLookupTest, BeginPlayPointsTheOutputWatchAtThisManager)
{
	AGameManager* Other = nullptr;
	FPlayerTestWorld Level(nullptr,
		[&Other](FPlayerTestWorld& Content)
		{
			// Other is not spawned into the level. It serves as a second target whose listener
			// would reveal an output still sent to the old binding.
			Other = NewObject<AGameManager>(&Content.GetWorld());
			Content.GetManager().OnMetaSoundOutputChanged.BindUObject(Other, &AGameManager::OnAudioValueChanged);
		});
	AGameManager& Manager = Level.GetManager();
	UGameManagerTestListener* Listener = FGameManagerTestWorld::NewListener(Manager);
	UGameManagerTestListener* OtherListener = FGameManagerTestWorld::NewListener(*Other);

	// Waiting for its display and music, yet already bound.
	Manager.OnMetaSoundOutputChanged.ExecuteIfBound("TestID", FMetaSoundOutput::Make<int32>(1));

	// One output change made by hand gives one beat, although no run has started and no music
	// plays.
	EXPECT_EQ(Listener->HeartBeats.Num(), 1);
	EXPECT_TRUE(OtherListener->HeartBeats.IsEmpty()) << "the earlier binding was replaced";
}

// ---------------------------------------------------------------------------------------------
// Repeated start

struct FRebindCase
{
	const char* Label;
	// Points at the live delegate, so the same entry can be read before and after the second
	// start.
	const FMulticastScriptDelegate* Delegate;
	// The bindings that one more start adds, not the total.
	int32 Added;
};

// On a running level TryStartGame goes through all its steps again: the bindings are added a
// second time, the music starts over and the timer is set anew.
TEST_F(GameManagerRunTest, ASecondStartRepeatsEveryStep)
{
	Manager.TransitionSoundBase = TestWorld.NewSound(TEXT("Transition"));
	const FRebindCase Cases[] = {
		{"the pawn's beat window", &Manager.PreOnHeartBeat, 1},
		{"the spawner's and the bridge's beat", &Manager.OnHeartBeat, 2},
		{"the display's score", &Manager.OnScoreChanged, 1},
		{"the display's multiplier", &Manager.OnMultiplicatorChanged, 1},
		{"the display's time", &Manager.OnSurviveTimeChanged, 1},
		{"the display's lives", &Player.OnLiveChange, 1},
		{"the pawn's and the manager's biomes", &Bridge.OnBiomeChange, 2},
		{"the spawner's early biome notice", &Bridge.OnBiomeChangeSpawn, 1},
	};
	// Baselines are needed because a delegate may carry the test's own listener besides the run's
	// bindings.
	TArray<int32> Before;
	for (const FRebindCase& Case : Cases)
	{
		Before.Add(Case.Delegate->NumBindings());
	}
	// 45 frames are 0.75 s: the beats of the first frame and of 0.5 s make two, and the
	// survive-time timer has run three quarters of its first period.
	TestWorld.StepFrames(45);
	ASSERT_EQ(Listener->HeartBeats.Num(), 2);

	Manager.TryStartGame();

	for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
	{
		SCOPED_TRACE(Cases[Index].Label);
		EXPECT_EQ(Cases[Index].Delegate->NumBindings(), Before[Index] + Cases[Index].Added);
	}
	// Each biome notice now reaches the manager twice: one-way plays the transition each time.
	Bridge.OnBiomeChange.BroadcastDynamicMulticast(EBridgeType::City_OneWay);
	EXPECT_EQ(TimesPlayed(TestWorld, Manager.TransitionSoundBase), 2);

	// The music from its beginning: its first change comes in the next frame.
	EXPECT_EQ(TimesPlayed(TestWorld, Manager.MusicBase), 2);
	TestWorld.StepFrame();
	EXPECT_EQ(Listener->HeartBeats.Num(), 3);

	// One survive-time timer, counted from the second start.
	TestWorld.StepFrames(FramesPerSecond - 2);
	// 1 + 58 = 59 frames since the second start, but 104 since the first. A timer left over from
	// the first start would have fired at frame 60.
	EXPECT_TRUE(Listener->SurviveTimes.IsEmpty());
	TestWorld.StepFrame();
	EXPECT_EQ(Listener->SurviveTimes, (TArray<float>{1.0f}));
	TestWorld.StepFrames(FramesPerSecond);
	// One more entry for one more second; two timers side by side would give two.
	EXPECT_EQ(Listener->SurviveTimes, (TArray<float>{1.0f, 2.0f}));
}

// ---------------------------------------------------------------------------------------------
// End

TEST_F(GameManagerRunTest, EndingWhileTheMusicPlaysFadesItOverTwoSecondsWhileBeatsGoOn)
{
	TestWorld.StepFrames(FramesPerSecond);
	ASSERT_EQ(Listener->SurviveTimes, (TArray<float>{1.0f}));
	// The beats of the first frame, of 0.5 s and of 1.0 s.
	ASSERT_EQ(Listener->HeartBeats.Num(), 3);
	UAudioComponent& Music = *Manager.AudioComponent;

	Manager.TryEndGame();

	EXPECT_EQ(Listener->EndGames, 1);
	EXPECT_FALSE(Player.bIsAlive);
	EXPECT_TRUE(Manager.bIsAlive) << "the manager's own flag is content's";
	// The clock of the run stops at once, while the music and its beats carry on through the fade.
	EXPECT_FALSE(Manager.TimeGameTimerHandle.IsValid());
	EXPECT_TRUE(Music.IsPlaying());

	// Linear to silence: half-way after one second, beats and the wired actors going on meanwhile.
	TestWorld.StepSeconds(1.0);
	EXPECT_TRUE(Music.IsPlaying());
	// One of two seconds has passed: 1 - 1/2 = 0.5.
	EXPECT_NEAR(Music.GetFadeVolume(), 0.5f, 1e-4f);
	// The beats at 1.5 and 2.0 s join the three before: 3 + 2 = 5. The spawner's counters follow
	// them.
	EXPECT_EQ(Listener->HeartBeats.Num(), 5);
	EXPECT_EQ(Spawner.CurrentSpawnCount, (TArray<int32>{5, 5, 5}));
	TestWorld.StepSeconds(0.75);
	EXPECT_TRUE(Music.IsPlaying());
	// The run is now 2.75 s old: one more beat came at 2.5 s, and the next is due at 3.0 s, just
	// when the fade ends.
	EXPECT_EQ(Listener->HeartBeats.Num(), 6);
	TestWorld.StepSeconds(0.5);
	EXPECT_FALSE(Music.IsPlaying()) << "stopped once the fade is done";
	// Read here instead of written as a number, since the change due at 3.0 s falls together with
	// the end of the fade.
	const int32 BeatsOfTheRun = Listener->HeartBeats.Num();
	TestWorld.StepSeconds(1.0);
	EXPECT_EQ(Listener->HeartBeats.Num(), BeatsOfTheRun);

	// Survive time stands still; the score does not.
	EXPECT_EQ(Manager.SurviveTime, 1.0f);
	EXPECT_EQ(Listener->SurviveTimes, (TArray<float>{1.0f}));
	Manager.AddScore(5);
	EXPECT_EQ(Manager.Scoring, 5);
	EXPECT_EQ(Listener->Scores, (TArray<int32>{5}));
	// The display is still bound after the end; it pads the score to six digits.
	EXPECT_EQ(Display.Text_Score->Text.ToString(), FString("000005"));
}

TEST_F(GameManagerRunTest, EndingTwiceTellsContentTwiceAndFadesAgainOnlyWhileTheMusicPlays)
{
	UAudioComponent& Music = *Manager.AudioComponent;
	TestWorld.StepSeconds(1.0);
	Manager.TryEndGame();
	TestWorld.StepSeconds(1.0);
	ASSERT_NEAR(Music.GetFadeVolume(), 0.5f, 1e-4f);

	// Still playing: a new fade from where the first one stands, over two seconds more.
	Manager.TryEndGame();
	EXPECT_EQ(Listener->EndGames, 2);
	TestWorld.StepSeconds(1.5);
	EXPECT_TRUE(Music.IsPlaying()) << "the first fade alone would have ended";
	// The second fade begins at 0.5 and lasts two seconds, so after 1.5 s a quarter of it is left:
	// 0.5 * (1 - 1.5 / 2) = 0.125.
	EXPECT_NEAR(Music.GetFadeVolume(), 0.125f, 1e-4f);
	TestWorld.StepSeconds(1.0);
	ASSERT_FALSE(Music.IsPlaying());

	// Silent: nothing to fade, the rest as before.
	const int32 SoundsHeard = TestWorld.GetAudioDevice().GetPlayedSounds().Num();
	Manager.TryEndGame();
	EXPECT_EQ(Listener->EndGames, 3);
	EXPECT_FALSE(Music.IsPlaying());
	EXPECT_EQ(TestWorld.GetAudioDevice().GetPlayedSounds().Num(), SoundsHeard);
	EXPECT_FALSE(Manager.TimeGameTimerHandle.IsValid());
	// The one second counted before the first end. The 3.5 s stepped since then add nothing.
	EXPECT_EQ(Manager.SurviveTime, 1.0f);
}

// TryEndGame needs no started run: content is told and the pawn marked dead even when there is no
// music to fade and no timer to clear.
TEST(GameManagerEndTest, EndingWorksWithWhateverIsThere)
{
	// A level still waiting for its display and music.
	FPlayerTestWorld Level;
	AGameManager& Manager = Level.GetManager();
	UGameManagerTestListener* Listener = FGameManagerTestWorld::NewListener(Manager);

	Manager.TryEndGame();
	EXPECT_EQ(Listener->EndGames, 1);
	EXPECT_FALSE(Level.GetPlayer().bIsAlive);
	EXPECT_FALSE(Manager.TimeGameTimerHandle.IsValid());

	// Now there is neither a component to fade nor a pawn to mark dead, and content must still be
	// told.
	Manager.AudioComponent = nullptr;
	Manager.PlayerOneRef = nullptr;
	Manager.TryEndGame();
	EXPECT_EQ(Listener->EndGames, 2);
	EXPECT_FALSE(Manager.TimeGameTimerHandle.IsValid());
}

// The test never calls TryEndGame itself: the end has to come from the pawn when the third hit
// brings Live to 0.
TEST(GameManagerEndTest, ThreeLivesLostEndTheRunOnceAndTheDisplayShowsItsLastState)
{
	UPaperSprite* Held = nullptr;
	UPaperSprite* Lost = nullptr;
	FPlayerTestWorld Level(nullptr,
		[&Held, &Lost](FPlayerTestWorld& Content)
		{
			AddDisplayAndMusic(Content);
			Held = NewObject<UPaperSprite>(&Content.GetWorld(), UPaperSprite::StaticClass(), "Held");
			Lost = NewObject<UPaperSprite>(&Content.GetWorld(), UPaperSprite::StaticClass(), "Lost");
			// Entry 0 is shown for a life still held, entry 1 for a lost one.
			Content.GetDisplay()->HeartSprites = {Held, Lost};
		});
	AGameManager& Manager = Level.GetManager();
	APlayers& Player = Level.GetPlayer();
	const AWidgetInWorld& Display = *Level.GetDisplay();
	UGameManagerTestListener* Listener = FGameManagerTestWorld::NewListener(Manager);
	const auto Damage = [&Level, &Player]()
	{ UGameplayStatics::ApplyDamage(&Player, 10.0f, nullptr, &Level.GetSpawner(), nullptr); };
	// Reads the sprites afresh on each call, in the order 01, 02, 03; the first hit takes the
	// third heart.
	const auto Hearts = [&Display]()
	{
		return TArray<UPaperSprite*>{Display.Sprite_Heart_01->GetSprite(), Display.Sprite_Heart_02->GetSprite(),
			Display.Sprite_Heart_03->GetSprite()};
	};

	// Each hit is followed by two seconds of invincibility.
	Level.StepSeconds(0.5);
	Damage();
	EXPECT_EQ(Hearts(), (TArray<UPaperSprite*>{Held, Held, Lost}));
	Level.StepSeconds(2.25);
	Damage();
	// The hits fall at 0.5, 2.75 and 5.25 s, so the gaps of 2.25 and 2.5 s both outlast the
	// invincibility and each hit costs a life.
	Level.StepSeconds(2.5);
	EXPECT_EQ(Listener->EndGames, 0);
	Damage();

	EXPECT_EQ(Player.Live, 0);
	EXPECT_FALSE(Player.bIsAlive);
	EXPECT_EQ(Listener->EndGames, 1);
	EXPECT_EQ(Hearts(), (TArray<UPaperSprite*>{Lost, Lost, Lost}));
	const int32 BeatsAtTheEnd = Listener->HeartBeats.Num();

	Level.StepSeconds(1.5);
	EXPECT_GT(Listener->HeartBeats.Num(), BeatsAtTheEnd) << "beats go on while the music fades";
	Level.StepSeconds(1.5);
	EXPECT_FALSE(Manager.AudioComponent->IsPlaying());
	// Three seconds after the last hit the invincibility is over, so it is the pawn's death that
	// has to refuse this one.
	Damage();
	EXPECT_EQ(Listener->EndGames, 1) << "a dead player takes no more damage";
	// The third hit came at 5.25 s, after five whole timer periods; the three seconds since then
	// do not count.
	EXPECT_EQ(Manager.SurviveTime, 5.0f);
	EXPECT_EQ(Display.Text_Time->Text.ToString(), FString("00:05"));
}
}
