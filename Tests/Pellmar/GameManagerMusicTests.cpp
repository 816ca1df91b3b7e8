/*
 * Follows the game manager's music from StartPlaySound to the beats its listeners get, and from a
 * biome notice to the track the music is sent to. A change of the music's watched output reaches
 * OnAudioValueChanged, which broadcasts PreOnHeartBeat and then OnHeartBeat; some tests call it
 * directly, others step the world's time and count what the listener recorded. A biome notice goes
 * the other way: it plays a transition sound and sets parameters on the playing music. The fixture
 * gives each test a new world, manager and listener, but on-screen messages live in the global
 * engine and are cleared first.
 */
#include "Fixtures/GameManagerParameterSound.h"
#include "Fixtures/GameManagerTestListener.h"
#include "Fixtures/GameManagerTestWorld.h"

#include "ReflectedInterfaceChecks.h"

#include "Audio/AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "MetasoundOutput.h"
#include "MetasoundOutputSubsystem.h"
#include "MetasoundSource.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
TEST(GameManagerClassTest, BuildsItsComponentsAndStartsWithItsDefaults)
{
	const FGameManagerTestWorld TestWorld;
	const AGameManager& Manager = TestWorld.GetManager();

	EXPECT_FALSE(Manager.PrimaryActorTick.bCanEverTick);
	ASSERT_EQ(Manager.GetComponents().Num(), 2);
	// Index 0 and 1 fix the order in which the components are registered, not just their presence.
	EXPECT_EQ(Manager.GetComponents()[0], Manager.CustomRootSceneComponent);
	EXPECT_EQ(Manager.GetComponents()[1], Manager.AudioComponent);
	EXPECT_EQ(Manager.CustomRootSceneComponent->GetFName(), FName("CustomRootSceneComponent"));
	EXPECT_EQ(Manager.AudioComponent->GetFName(), FName("AudioComponent"));
	EXPECT_EQ(Manager.GetRootComponent(), Manager.CustomRootSceneComponent);
	EXPECT_EQ(Manager.AudioComponent->GetAttachParent(), Manager.CustomRootSceneComponent);
	// Without auto-activation the component stays silent until the manager starts it.
	EXPECT_FALSE(Manager.AudioComponent->bAutoActivate);
	EXPECT_TRUE(Manager.AudioComponent->bIsUISound);
	EXPECT_FALSE(Manager.AudioComponent->IsPlaying()) << "nothing plays before the music is started";

	EXPECT_EQ(Manager.MusicBase, nullptr);
	EXPECT_EQ(Manager.TransitionSoundBase, nullptr);
	// 0.4286 and 1.8 have no exact binary form, hence the tolerant comparison; values such as 1.0
	// are compared exactly.
	EXPECT_FLOAT_EQ(Manager.InitialHeartBeatInterval, 0.4286f);
	EXPECT_FLOAT_EQ(Manager.MinHeartBeatInterval, 0.5f);
	EXPECT_EQ(Manager.SpawnerEnemyRef, nullptr);
	EXPECT_EQ(Manager.PlayerOneRef, nullptr);
	EXPECT_EQ(Manager.WidgetInWorldRef, nullptr);
	EXPECT_EQ(Manager.MoveBridgeRef, nullptr);
	EXPECT_TRUE(Manager.MainMenuLevel.IsNull());
	EXPECT_EQ(Manager.Scoring, 0);
	EXPECT_EQ(Manager.Multiplicator, 1.0f);
	EXPECT_EQ(Manager.SurviveTime, 0.0f);
	EXPECT_TRUE(Manager.bIsAlive);
	EXPECT_EQ(Manager.PitchCombo, 1.0f);
	EXPECT_FLOAT_EQ(Manager.MaxPitchCombo, 1.8f);
	EXPECT_EQ(Manager.LastBiome, EBridgeType::Normal);
	EXPECT_EQ(Manager.StartComboSoundClass, nullptr);
	EXPECT_EQ(Manager.EndComboSoundClass, nullptr);
	// An invalid handle shows that no timer has been set on it yet.
	EXPECT_FALSE(Manager.TimeGameTimerHandle.IsValid());
}

// What content sees of the manager: its properties in declaration order, its functions.
TEST(GameManagerClassTest, ReflectsItsInterfaceForContent)
{
	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	// Component pointers carry two more flags than plain object references, because their objects
	// are instanced with the owner.
	constexpr EPropertyFlags Component = Editable | CPF_InstancedReference | CPF_ExportObject;
	// Content may read these two sounds but not set them from a graph.
	constexpr EPropertyFlags ReadOnly = Editable | CPF_BlueprintReadOnly;
	const FExpectedProperty Properties[] = {
		{"CustomRootSceneComponent", "USceneComponent*", Component},
		{"AudioComponent", "UAudioComponent*", Component},
		{"MusicBase", "USoundBase*", Editable},
		{"TransitionSoundBase", "USoundBase*", Editable},
		{"InitialHeartBeatInterval", "float", Editable},
		{"MinHeartBeatInterval", "float", Editable},
		{"SpawnerEnemyRef", "ASpawnerEnemy*", Editable},
		{"PlayerOneRef", "APlayers*", Editable},
		{"WidgetInWorldRef", "AWidgetInWorld*", Editable},
		{"MoveBridgeRef", "AMoveBridge*", Editable},
		{"MainMenuLevel", "TSoftObjectPtr<UWorld>", Editable},
		{"Scoring", "int32", Editable},
		{"Multiplicator", "float", Editable},
		{"SurviveTime", "float", Editable},
		{"bIsAlive", "bool", Editable},
		{"PitchCombo", "float", Editable},
		{"MaxPitchCombo", "float", Editable},
		{"LastBiome", "EBridgeType", Editable},
		{"PreOnHeartBeat", "FPreOnHeartBeat", CPF_BlueprintAssignable},
		{"OnHeartBeat", "FOnHeartBeat", CPF_BlueprintAssignable},
		{"OnHeartBeatIntervalChange", "FOnHeartBeatIntervalChange", CPF_BlueprintAssignable},
		{"OnSpawnersActivate", "FOnSpawnersActivate", CPF_BlueprintAssignable},
		{"OnScoreChanged", "FOnScoreChanged", CPF_BlueprintAssignable},
		{"OnMultiplicatorChanged", "FOnMultiplicatorChanged", CPF_BlueprintAssignable},
		{"OnSurviveTimeChanged", "FOnSurviveTimeChanged", CPF_BlueprintAssignable},
		{"OnEndGame", "FOnEndGame", CPF_BlueprintAssignable},
		{"StartComboSoundClass", "TObjectPtr<USoundBase>", ReadOnly},
		{"EndComboSoundClass", "TObjectPtr<USoundBase>", ReadOnly},
	};
	const UClass* Class = AGameManager::StaticClass();
	EXPECT_EQ(Class->GetConfigName(), FName("Engine"));
	ExpectOwnProperties(Class, Properties, EPropertyAccess::Public);

	const TCHAR* const Functions[] = {"AddMultiplicator", "AddScore", "OnAudioValueChanged", "OnBiomeChange",
		"PlaySound", "ResetMultiplicator", "StartPlaySound", "TimeGame", "TransitionSound", "TryEndGame", "TryStartGame"};
	// The count catches a function that was added; the lookups below catch one that was renamed or
	// removed.
	EXPECT_EQ(Class->GetOwnFunctions().size(), std::size(Functions));
	for (const TCHAR* Name : Functions)
	{
		SCOPED_TRACE(Name);
		const UFunction* Function = Class->FindFunctionByName(Name);
		ASSERT_NE(Function, nullptr);
		// Reflection counts a parameter passed by reference as an out parameter, even a const one,
		// so this function alone has the additional flag.
		const EFunctionFlags OutParms = FName(Name) == FName("OnAudioValueChanged") ? FUNC_HasOutParms : FUNC_None;
		EXPECT_EQ(Function->FunctionFlags, FUNC_BlueprintCallable | FUNC_Public | FUNC_Native | FUNC_Final | OutParms);
		EXPECT_EQ(Function->GetReturnProperty(), nullptr);
	}
	const UFunction* OnAudioValueChanged = Class->FindFunctionByName("OnAudioValueChanged");
	ASSERT_EQ(OnAudioValueChanged->NumParms, 2);
	// Parameters are the function's own properties in order: index 0 is the output's name, index 1
	// its value.
	EXPECT_EQ(OnAudioValueChanged->GetOwnProperties()[1]->GetStructName(), FName("MetaSoundOutput"));
}

// Shared ground for the tests that need a playing world: the listener is bound to the manager from
// the start, so its counts begin at zero with the test.
class GameManagerMusicTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// A fatal failure in SetUp keeps the test body from running without an engine.
		ASSERT_NE(GEngine, nullptr);
		// The engine outlives each test, so lines left by an earlier one would upset the message
		// counts.
		GEngine->ClearOnScreenMessages();
	}

	// Must stay first: members are initialised in declaration order, and the next two are taken
	// from it.
	FGameManagerTestWorld TestWorld;
	AGameManager& Manager = TestWorld.GetManager();
	UGameManagerTestListener* Listener = TestWorld.NewListener();
};

// A run of output changes and the number of beats they must cause together; the same number holds
// for each of the two broadcasts.
struct FBeatCase
{
	const TCHAR* Label;
	TArray<FMetaSoundOutput> Changes;
	int32 Beats;
};

TEST_F(GameManagerMusicTest, IntegerChangesAndAnMOfAStringBeat)
{
	// An integer beats because it changed, whatever its value or direction, so 7, 3, 0 gives three
	// beats. A string beats only as a single M of either case: "MM" and "M " give none. An output
	// that has a type name but no value gives none either.
	const FBeatCase Cases[] = {
		{"integer counting up", {FMetaSoundOutput::Make(int32(1)), FMetaSoundOutput::Make(int32(2))}, 2},
		{"integer going down and to zero",
			{FMetaSoundOutput::Make(int32(7)), FMetaSoundOutput::Make(int32(3)), FMetaSoundOutput::Make(int32(0))}, 3},
		{"M and m", {FMetaSoundOutput::Make(FString("M")), FMetaSoundOutput::Make(FString("m"))}, 2},
		{"other strings",
			{FMetaSoundOutput::Make(FString("MM")), FMetaSoundOutput::Make(FString("M ")),
				FMetaSoundOutput::Make(FString("")), FMetaSoundOutput::Make(FString("-"))},
			0},
		{"float and bool", {FMetaSoundOutput::Make(1.0f), FMetaSoundOutput::Make(true)}, 0},
		{"no value",
			{FMetaSoundOutput(), FMetaSoundOutput(FName("Int32")), FMetaSoundOutput(FName("String"))}, 0},
	};
	for (const FBeatCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// The listener is shared by all rows, so its records are emptied to count this row alone.
		Listener->PreHeartBeats.Empty();
		Listener->HeartBeats.Empty();
		for (const FMetaSoundOutput& Change : Case.Changes)
		{
			Manager.OnAudioValueChanged("TestID", Change);
		}
		EXPECT_EQ(Listener->PreHeartBeats.Num(), Case.Beats);
		EXPECT_EQ(Listener->HeartBeats.Num(), Case.Beats);
		// Both broadcasts carry 0 as their interval, not the time since the last beat.
		for (const float BeatInterval : Listener->PreHeartBeats)
		{
			EXPECT_EQ(BeatInterval, 0.0f);
		}
		for (const float BeatInterval : Listener->HeartBeats)
		{
			EXPECT_EQ(BeatInterval, 0.0f);
		}
	}
}

TEST_F(GameManagerMusicTest, EveryPreOnHeartBeatHandlerRunsBeforeTheFirstOnHeartBeatHandler)
{
	TArray<FString> Log;
	Listener->Label = "Player";
	// Both listeners write to one log, which is what makes the order between them visible;
	// separate records could not show it.
	Listener->SharedLog = &Log;
	UGameManagerTestListener* Spawner = TestWorld.NewListener(TEXT("Spawner"));
	Spawner->SharedLog = &Log;

	Manager.OnAudioValueChanged("TestID", FMetaSoundOutput::Make(int32(4)));

	// Two full rounds, each in binding order. If each listener got its pair at once, the log would
	// read "Player Pre", "Player Beat" and so on.
	EXPECT_EQ(Log, (TArray<FString>{"Player Pre", "Spawner Pre", "Player Beat", "Spawner Beat"}));
	EXPECT_EQ(Spawner->PreHeartBeats, (TArray<float>{0.0f}));
	EXPECT_EQ(Spawner->HeartBeats, (TArray<float>{0.0f}));
}

TEST_F(GameManagerMusicTest, EachIntegerBeatAddsADevelopmentLine)
{
	Manager.OnAudioValueChanged("TestID", FMetaSoundOutput::Make(int32(7)));
	Manager.OnAudioValueChanged("TestID", FMetaSoundOutput::Make(FString("M")));
	Manager.OnAudioValueChanged("TestID", FMetaSoundOutput::Make(int32(-3)));

	const TArray<FOnScreenMessage>& Messages = GEngine->GetOnScreenMessages();
	// Three changes but two lines: the M beats without writing one.
	ASSERT_EQ(Messages.Num(), 2);
	// The message count at each pre-beat: 1 after the 7 is written, still 1 at the M, 2 after the
	// -3.
	EXPECT_EQ(Listener->MessagesAtPreHeartBeat, (TArray<int32>{1, 1, 2})) << "each integer line comes before its beat";
	// Newest on top.
	EXPECT_EQ(Messages[0].Message, FString("Sortie TestID a changé (int) : -3"));
	EXPECT_EQ(Messages[1].Message, FString("Sortie TestID a changé (int) : 7"));
	for (const FOnScreenMessage& Message : Messages)
	{
		// Key -1 adds a new line each time; a fixed key would replace the line before it.
		EXPECT_EQ(Message.Key, -1);
		EXPECT_EQ(Message.TimeToDisplay, 5.0f);
		EXPECT_EQ(Message.DisplayColor, FColor::Blue);
	}
}

TEST_F(GameManagerMusicTest, MusicPlaysFromItsBeginningAndBeatsOnEveryChange)
{
	// The list holds one beat interval in seconds for each track, so this music has a single
	// track.
	UMetaSoundSource* Music = TestWorld.NewMusic({0.5f});
	Manager.StartPlaySound(Music);

	EXPECT_TRUE(Manager.AudioComponent->IsPlaying());
	EXPECT_EQ(Manager.AudioComponent->Sound.Get(), Music);
	const TArray<FPlayedSound>& Played = TestWorld.GetAudioDevice().GetPlayedSounds();
	ASSERT_EQ(Played.Num(), 1);
	EXPECT_EQ(Played[0].Sound.Get(), Music);
	EXPECT_EQ(Played[0].StartTime, 0.0f);
	// Flagged as a UI sound, as the component is, so that it can go on while the game is paused.
	EXPECT_TRUE(Played[0].bUISound);

	// Beats at 0, 0.5, ... 2.0.
	TestWorld.StepSeconds(2.0);
	EXPECT_EQ(Listener->PreHeartBeats.Num(), 5);
	EXPECT_EQ(Listener->HeartBeats.Num(), 5);
}

TEST_F(GameManagerMusicTest, StartingAgainRestartsTheMusicAndKeepsOneWatch)
{
	UMetaSoundSource* Music = TestWorld.NewMusic({0.5f});
	Manager.StartPlaySound(Music);
	TestWorld.StepSeconds(1.25);
	// Beats at 0, 0.5 and 1.0; the restart at 1.25 falls between two beats.
	ASSERT_EQ(Listener->HeartBeats.Num(), 3);

	Manager.StartPlaySound(Music);
	// One frame is enough for the new playback's beat at time 0.
	TestWorld.StepSeconds(FGameManagerTestWorld::FrameSeconds);
	EXPECT_EQ(Listener->HeartBeats.Num(), 4) << "the first beat of the new playback";
	// The newest line is at index 0. Its value is 1 because the music's beat count starts over
	// with the playback; had the old one gone on, it would be 4.
	EXPECT_EQ(GEngine->GetOnScreenMessages()[0].Message, FString("Sortie TestID a changé (int) : 1"));

	TestWorld.StepSeconds(1.0);
	// The second after that first frame adds the beats at 0.5 and 1.0, so 4 becomes 6. A watch
	// left over from the first start would report each beat twice.
	EXPECT_EQ(Listener->PreHeartBeats.Num(), 6);
	EXPECT_EQ(Listener->HeartBeats.Num(), 6);
	EXPECT_EQ(TestWorld.GetAudioDevice().GetPlayedSounds().Num(), 2);
}

TEST_F(GameManagerMusicTest, ChangingTheMusicPlaysTheNewOneAtItsOwnTempo)
{
	Manager.StartPlaySound(TestWorld.NewMusic({0.5f}));
	TestWorld.StepSeconds(1.25);
	// Made before the change but not yet playing, so it adds no beats until it is started.
	UMetaSoundSource* Faster = TestWorld.NewMusic({0.25f});

	Manager.StartPlaySound(Faster);
	TestWorld.StepSeconds(1.0);

	EXPECT_EQ(Manager.AudioComponent->Sound.Get(), Faster);
	// Three beats of the first music, then 0, 0.25, ... 1.0 of the new one.
	EXPECT_EQ(Listener->HeartBeats.Num(), 3 + 5);
}

TEST_F(GameManagerMusicTest, WithoutASoundTheMusicGoesOn)
{
	UMetaSoundSource* Music = TestWorld.NewMusic({0.5f});
	Manager.StartPlaySound(Music);
	TestWorld.StepSeconds(0.25);

	// A null sound is ignored: it neither stops the music nor restarts it.
	Manager.StartPlaySound(nullptr);
	TestWorld.StepSeconds(1.0);

	EXPECT_EQ(Manager.AudioComponent->Sound.Get(), Music);
	EXPECT_TRUE(Manager.AudioComponent->IsPlaying());
	// Still the one play from the start; a restart would have added a second.
	EXPECT_EQ(TestWorld.GetAudioDevice().GetPlayedSounds().Num(), 1);
	EXPECT_EQ(Listener->HeartBeats.Num(), 3) << "still one watch: beats at 0, 0.5 and 1.0";
}

TEST_F(GameManagerMusicTest, WithoutAnAudioComponentNothingPlays)
{
	// Kept aside, because the manager loses its pointer on the next line and the component must
	// still be checked.
	UAudioComponent* Component = Manager.AudioComponent;
	Manager.AudioComponent = nullptr;

	Manager.StartPlaySound(TestWorld.NewMusic({0.5f}));
	TestWorld.StepSeconds(1.0);

	// The component still exists in the world, so its silence shows that the manager did not reach
	// it by another way.
	EXPECT_FALSE(Component->IsPlaying());
	EXPECT_TRUE(TestWorld.GetAudioDevice().GetPlayedSounds().IsEmpty());
	// No watch was set up either, since there is no playing sound to report changes.
	EXPECT_TRUE(Listener->HeartBeats.IsEmpty());
}

TEST(GameManagerMusicWorldTest, WithoutTheOutputSubsystemTheMusicPlaysWithoutBeats)
{
	// Every world made by the engine has the subsystem: a bare world object stands for one without.
	UPackage* Package = CreatePackage(TEXT("/Temp/GameManagerBareWorld"));
	UWorld* World = NewObject<UWorld>(Package, UWorld::StaticClass(), "GameManagerBareWorld");
	// Guards the premise: if a bare world came to have the subsystem, the test would prove
	// nothing.
	ASSERT_EQ(World->SubsystemCollectionLookup<UMetaSoundOutputSubsystem>(), nullptr);
	World->BeginPlay();
	AGameManager* Manager = World->SpawnActor<AGameManager>();
	UGameManagerTestListener* Listener = NewObject<UGameManagerTestListener>(World);
	// Bound by hand, as this test has no fixture to do it.
	Listener->Listen(*Manager);
	UMetaSoundSource* Music = NewObject<UMetaSoundSource>(World);
	Music->BeatOutputName = "TestID";
	// One track beating every 0.5 seconds through an integer output, the kind that would cause a
	// beat if it were watched.
	Music->Tracks.Add({0.5f, EMetaSoundBeatOutput::Int32, FString()});

	Manager->StartPlaySound(Music);
	ASSERT_TRUE(Manager->AudioComponent->IsPlaying());
	EXPECT_EQ(Manager->AudioComponent->Sound.Get(), Music);
	// Nor has it an audio device to advance the music: the test plays two beats itself.
	Manager->AudioComponent->GetSoundInstance()->Advance(0.75f);

	// The 0.75 seconds cover the beats at 0 and 0.5, yet neither is heard: the music runs, but
	// nothing watches its output.
	EXPECT_TRUE(Listener->HeartBeats.IsEmpty());
	World->DestroyWorld();
}

TEST(GameManagerMusicWorldTest, OutsideAnyWorldNothingPlays)
{
	// Made without an outer or a spawn, so the manager has no world to play in.
	AGameManager* Manager = NewObject<AGameManager>();
	USoundBase* Music = NewObject<USoundBase>();

	Manager->StartPlaySound(Music);

	EXPECT_FALSE(Manager->AudioComponent->IsPlaying());
	// The sound is not even stored on the component, so the call gives up before it touches it.
	EXPECT_EQ(Manager->AudioComponent->Sound.Get(), nullptr);
}

// One notice and what it must do to the music.
struct FBiomeStep
{
	EBridgeType Notice;
	// The track the music is sent to, or INDEX_NONE for no switch.
	int32 Track;
};

// Steps of a case build on each other: each is judged against the biome the step before it left in
// LastBiome.
struct FBiomeCase
{
	const TCHAR* Label;
	TArray<FBiomeStep> Steps;
};

// Normal goes to track 0, Plank to 1, City and City_OneWay to 2. A notice equal to the last one
// changes nothing, except City_OneWay, which switches each time.
TEST_F(GameManagerMusicTest, BiomeNoticesSwitchToTheirTracks)
{
	// In the long run the second City switches again, because City_OneWay came between, though
	// both use track 2. None and the value 7 start no switch but are remembered, so the Normal
	// after them counts as a change and goes to track 0.
	const FBiomeCase Cases[] = {
		{"the first Normal notice", {{EBridgeType::Normal, INDEX_NONE}}},
		{"a run across the biomes",
			{{EBridgeType::Plank, 1}, {EBridgeType::Plank, INDEX_NONE}, {EBridgeType::City, 2},
				{EBridgeType::City_OneWay, 2}, {EBridgeType::City, 2}, {EBridgeType::Normal, 0}}},
		{"every one-way notice", {{EBridgeType::City_OneWay, 2}, {EBridgeType::City_OneWay, 2}}},
		{"after a None notice", {{EBridgeType::None, INDEX_NONE}, {EBridgeType::Normal, 0}}},
		{"a value past the biomes", {{static_cast<EBridgeType>(7), INDEX_NONE}, {EBridgeType::Normal, 0}}},
	};
	Manager.TransitionSoundBase = TestWorld.NewSound(TEXT("Transition"));
	for (const FBiomeCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// The manager is shared by all cases, so each starts from the default biome.
		Manager.LastBiome = EBridgeType::Normal;
		UGameManagerParameterSound* Music = NewObject<UGameManagerParameterSound>(&TestWorld.GetWorld());
		// With the device at hand the sound can note how many sounds had been played when each
		// parameter arrived.
		Music->AudioDevice = &TestWorld.GetAudioDevice();
		Manager.StartPlaySound(Music);
		for (const FBiomeStep& Step : Case.Steps)
		{
			SCOPED_TRACE(static_cast<int32>(Step.Notice));
			// Cleared for each step, along with the sound's own records, so that the start of the
			// music and earlier switches are not counted.
			TestWorld.GetAudioDevice().ClearPlayedSounds();
			Music->Parameters.Empty();
			Music->SoundsPlayedBefore.Empty();

			Manager.OnBiomeChange(Step.Notice);

			// Holds for notices without a switch too, which is what the two last cases rely on.
			EXPECT_EQ(Manager.LastBiome, Step.Notice);
			const TArray<FPlayedSound>& Played = TestWorld.GetAudioDevice().GetPlayedSounds();
			if (Step.Track == INDEX_NONE)
			{
				EXPECT_TRUE(Played.IsEmpty());
				EXPECT_TRUE(Music->Parameters.IsEmpty());
				continue;
			}
			ASSERT_EQ(Played.Num(), 1);
			EXPECT_EQ(Played[0].Sound.Get(), Manager.TransitionSoundBase);
			// The transition plays at three quarters of full volume and at normal pitch.
			EXPECT_EQ(Played[0].Volume, 0.75f);
			EXPECT_EQ(Played[0].Pitch, 1.0f);
			EXPECT_EQ(Played[0].StartTime, 0.0f);
			EXPECT_TRUE(Played[0].b2D);
			EXPECT_TRUE(Played[0].bUISound);
			// Played as a 2D sound that belongs to no actor.
			EXPECT_FALSE(Played[0].Owner.IsValid());
			// The order matters: the track is chosen first, then the trigger acts on that choice.
			EXPECT_EQ(Music->Parameters,
				(TArray<FString>{"SelectSoundID=" + FString::Int32ToDecimalString(Step.Track), "OnPlayNext"}));
			// One entry for each of the two parameters. A 0 would mean that the parameter was set
			// before the transition sound was played.
			EXPECT_EQ(Music->SoundsPlayedBefore, (TArray<int32>{1, 1})) << "the transition sounds first";
		}
	}
}

TEST_F(GameManagerMusicTest, TransitionNeedsTheAudioComponentButNotItsSound)
{
	UGameManagerParameterSound* Music = NewObject<UGameManagerParameterSound>(&TestWorld.GetWorld());
	Manager.StartPlaySound(Music);
	// Removes the music's own start, so that an empty list below means no transition.
	TestWorld.GetAudioDevice().ClearPlayedSounds();

	Manager.TransitionSound(1);
	EXPECT_TRUE(TestWorld.GetAudioDevice().GetPlayedSounds().IsEmpty()) << "no transition sound set";
	// The switch goes ahead without a transition sound; the sound is an addition, not a condition.
	EXPECT_EQ(Music->Parameters, (TArray<FString>{"SelectSoundID=1", "OnPlayNext"}));

	Music->Parameters.Empty();
	// Set now, so that only the missing component can explain the silence.
	Manager.TransitionSoundBase = TestWorld.NewSound(TEXT("Transition"));
	Manager.AudioComponent = nullptr;
	Manager.TransitionSound(2);
	EXPECT_TRUE(TestWorld.GetAudioDevice().GetPlayedSounds().IsEmpty()) << "no audio component";
	// The music object still records what it is sent, so an empty list shows that the switch was
	// dropped as well.
	EXPECT_TRUE(Music->Parameters.IsEmpty());
}

TEST_F(GameManagerMusicTest, BiomeChangeMovesTheMusicToItsTempoFromTheNextBeat)
{
	// Tracks 0, 1 and 2 beat at 0.5, 0.25 and 1.0 seconds; playback begins on track 0.
	Manager.StartPlaySound(TestWorld.NewMusic({0.5f, 0.25f, 1.0f}));
	TestWorld.StepSeconds(1.25);
	ASSERT_EQ(Listener->HeartBeats.Num(), 3);

	Manager.OnBiomeChange(EBridgeType::Plank);
	// Stops one frame short of 1.5. A switch made at once would already have brought a beat of the
	// new track.
	TestWorld.StepSeconds(0.25 - FGameManagerTestWorld::FrameSeconds);
	EXPECT_EQ(Listener->HeartBeats.Num(), 3) << "the switch waits for the beat at 1.5";
	TestWorld.StepSeconds(FGameManagerTestWorld::FrameSeconds);
	// The beat at 1.5 still comes at the old track's time, and the new tempo counts from there.
	EXPECT_EQ(Listener->HeartBeats.Num(), 4);

	// Plank's track from then on: 1.75, 2.0, 2.25, 2.5.
	TestWorld.StepSeconds(1.0);
	// Four beats in this second, 4 + 4 = 8; at the old tempo only 2.0 and 2.5 would have come,
	// giving 6.
	EXPECT_EQ(Listener->HeartBeats.Num(), 8);
}
}
