/*
 * Exercises the gameplay helper functions in a real world: applying damage, finding actors,
 * finding an object's world, and playing 2D sounds. The fixture makes a world for each test and
 * destroys it afterwards. Sound tests call a play function, move time on with StepFrame where time
 * matters, and then read the audio device's record of played sounds. Damage tests read what a
 * recording victim noted down.
 */
#include "Audio/AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Fixtures/StaticsDamageRecorder.h"
#include "Fixtures/StaticsDamageRecorderChild.h"
#include "Fixtures/StaticsDamageType.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
class GameplayStaticsTest : public testing::Test
{
protected:
	// The sound tests count entries from zero, so they need a world whose record of played sounds
	// starts empty.
	void SetUp() override { World = UWorld::CreateWorld("GameplayStaticsTest"); }
	void TearDown() override { World->DestroyWorld(); }

	// Returns the device's own array, not a copy, so sounds played later show up in it. Take a
	// reference to an entry only after the last play, as an array may move its entries when it
	// grows.
	const TArray<FPlayedSound>& PlayedSounds() const { return AudioDeviceOf(World)->GetPlayedSounds(); }

	UWorld* World = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Damage

enum class EVictim : uint8
{
	Live,
	Destroyed,
	Null,
};

struct FApplyDamageCase
{
	const char* Name;
	EVictim Victim;
	float Damage;
	bool bGameDamageType;
	bool bReachesVictim;
	// Live victims are expected to return half the damage, as 10 gives 5 and 3517 gives 1758.5. A
	// helper that handed back its own input would fail these rows.
	float Result;
};

TEST_F(GameplayStaticsTest, ApplyDamageRunsTheVictimsTakeDamageAndReturnsItsResult)
{
	// Negative damage is delivered, but zero is not: the victim's method is not run and the result
	// is 0. The same holds for a destroyed or null victim.
	const FApplyDamageCase Cases[] = {
		{"DefaultDamageType", EVictim::Live, 10.f, false, true, 5.f},
		{"GameDamageType", EVictim::Live, 3517.f, true, true, 1758.5f},
		{"Negative", EVictim::Live, -4.f, false, true, -2.f},
		{"Zero", EVictim::Live, 0.f, false, false, 0.f},
		{"DestroyedVictim", EVictim::Destroyed, 10.f, false, false, 0.f},
		{"NullVictim", EVictim::Null, 10.f, false, false, 0.f},
	};
	for (const FApplyDamageCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AStaticsDamageRecorder* Recorder = World->SpawnActor<AStaticsDamageRecorder>();
		AActor* Causer = World->SpawnActor<AActor>();
		if (Case.Victim == EVictim::Destroyed)
		{
			// No frame runs between here and the checks, which still read the call count from the
			// destroyed recorder.
			Recorder->Destroy();
		}
		// The recorder is spawned for the null row too, so the call count below can be read in
		// every case.
		AActor* Victim = Case.Victim == EVictim::Null ? nullptr : Recorder;
		// A null class asks for the default, which the victim must receive as UDamageType and not
		// as null.
		UClass* DamageType = Case.bGameDamageType ? UStaticsDamageType::StaticClass() : nullptr;

		const float Result = UGameplayStatics::ApplyDamage(Victim, Case.Damage, nullptr, Causer, DamageType);

		EXPECT_EQ(Result, Case.Result);
		EXPECT_EQ(Recorder->Calls, Case.bReachesVictim ? 1 : 0);
		if (Case.bReachesVictim)
		{
			EXPECT_EQ(Recorder->LastAmount, Case.Damage);
			EXPECT_EQ(Recorder->LastCauser, Causer);
			EXPECT_EQ(Recorder->LastInstigator, nullptr);
			EXPECT_EQ(Recorder->LastDamageType,
				Case.bGameDamageType ? UStaticsDamageType::StaticClass() : UDamageType::StaticClass());
		}
	}
}

// ---------------------------------------------------------------------------------------------
// Finding actors

TEST_F(GameplayStaticsTest, GetActorOfClassFindsTheFirstInSpawnOrderSubclassesIncluded)
{
	AActor* Plain = World->SpawnActor<AActor>();
	// The subclass instance is spawned before the base class one, so a search for the base class
	// must return it first.
	AStaticsDamageRecorderChild* Child = World->SpawnActor<AStaticsDamageRecorderChild>();
	AStaticsDamageRecorder* Recorder = World->SpawnActor<AStaticsDamageRecorder>();

	// Plain only leads to the world here. It is not of the wanted class and must not be returned.
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(Plain, AStaticsDamageRecorder::StaticClass()), Child);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(Plain, AStaticsDamageRecorderChild::StaticClass()), Child);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, AActor::StaticClass()), Plain);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, nullptr), nullptr);
	// The array starts with an unrelated actor to show that the search replaces the old contents
	// and does not append to them.
	TArray<AActor*> Found{Plain};
	UGameplayStatics::GetAllActorsOfClass(World, AStaticsDamageRecorder::StaticClass(), Found);
	EXPECT_EQ(Found, (TArray<AActor*>{Child, Recorder}));

	// The searches below run without a frame in between, so a destroyed actor must drop out of the
	// results at once.
	Child->Destroy();

	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, AStaticsDamageRecorder::StaticClass()), Recorder);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, AStaticsDamageRecorderChild::StaticClass()), nullptr);
}

TEST_F(GameplayStaticsTest, WorldContextLeadsToTheWorldTheObjectIsIn)
{
	// The objects sit at different depths: directly in the world, in an actor in the world, and
	// outside any world. The sounds serve only as plain objects that can reach a world through the
	// object they were made in.
	AActor* Actor = World->SpawnActor<AActor>();
	USceneComponent* Component = NewObject<USceneComponent>(Actor);
	UObject* InsideActor = NewObject<USoundBase>(Actor);
	UObject* InsideWorld = NewObject<USoundBase>(World);
	UObject* Elsewhere = NewObject<USoundBase>();

	EXPECT_EQ(WorldFromContextObject(World), World);
	EXPECT_EQ(WorldFromContextObject(Actor), World);
	EXPECT_EQ(WorldFromContextObject(Component), World);
	EXPECT_EQ(WorldFromContextObject(InsideActor), World);
	EXPECT_EQ(WorldFromContextObject(InsideWorld), World);
	EXPECT_EQ(WorldFromContextObject(Elsewhere), nullptr);
	EXPECT_EQ(WorldFromContextObject(nullptr), nullptr);
}

// ---------------------------------------------------------------------------------------------
// 2D sounds

TEST_F(GameplayStaticsTest, PlaySound2DRecordsOneNonSpatialPlay)
{
	USoundBase* Sound = NewObject<USoundBase>(World, nullptr, "Transition");
	AActor* Owner = World->SpawnActor<AActor>();
	// Moves the clock to 0.5 s, so the recorded world time can be told from an unset 0.
	World->StepFrame(0.5f);

	UGameplayStatics::PlaySound2D(World, Sound, 0.75f, 1.f, 0.f, nullptr, nullptr, true);
	// Each argument differs from that of the first call, so a value stored in the wrong field or
	// entry shows up.
	UGameplayStatics::PlaySound2D(Owner, Sound, 0.5f, 1.5f, 0.25f, nullptr, Owner, false);

	ASSERT_EQ(PlayedSounds().Num(), 2);
	const FPlayedSound& Ui = PlayedSounds()[0];
	EXPECT_EQ(Ui.Sound.Get(), Sound);
	EXPECT_EQ(Ui.SoundName, FString("Transition"));
	EXPECT_EQ(Ui.Volume, 0.75f);
	EXPECT_EQ(Ui.Pitch, 1.f);
	EXPECT_EQ(Ui.StartTime, 0.f);
	EXPECT_TRUE(Ui.b2D);
	EXPECT_TRUE(Ui.bUISound);
	EXPECT_EQ(Ui.Owner.Get(), nullptr);
	EXPECT_EQ(Ui.WorldTime, 0.5);
	const FPlayedSound& Owned = PlayedSounds()[1];
	EXPECT_EQ(Owned.Volume, 0.5f);
	EXPECT_EQ(Owned.Pitch, 1.5f);
	EXPECT_EQ(Owned.StartTime, 0.25f);
	EXPECT_TRUE(Owned.b2D);
	EXPECT_FALSE(Owned.bUISound);
	EXPECT_EQ(Owned.Owner.Get(), Owner);
}

TEST_F(GameplayStaticsTest, SpawnSound2DPlaysARecordedUserInterfaceSoundThatDestroysItselfAtTheEnd)
{
	// The call below leaves the later arguments at their defaults, so this also fixes those
	// defaults: an interface sound that destroys its component when it ends.
	USoundBase* Sound = NewObject<USoundBase>(World, nullptr, "Move");
	Sound->Duration = 0.5f;

	UAudioComponent* Component = UGameplayStatics::SpawnSound2D(World, Sound, 0.4f, 1.2f);

	ASSERT_NE(Component, nullptr);
	EXPECT_TRUE(Component->IsPlaying());
	ASSERT_EQ(PlayedSounds().Num(), 1);
	const FPlayedSound& Played = PlayedSounds()[0];
	EXPECT_EQ(Played.Sound.Get(), Sound);
	EXPECT_EQ(Played.Volume, 0.4f);
	EXPECT_EQ(Played.Pitch, 1.2f);
	EXPECT_TRUE(Played.b2D);
	EXPECT_TRUE(Played.bUISound);

	// The component is gone after the second step, so from here on only the weak pointer may be
	// used. The steps suit the sound's length with or without its pitch: 0.5 s, or 0.5 / 1.2,
	// about 0.417 s, both lie after 0.25 s and no later than 0.5 s.
	const TWeakObjectPtr<UAudioComponent> Weak(Component);
	World->StepFrame(0.25f);
	EXPECT_TRUE(Weak.IsValid());
	World->StepFrame(0.25f);
	EXPECT_FALSE(Weak.IsValid());
}

TEST_F(GameplayStaticsTest, TenThousandSoundsLeaveTheObjectCountWhereItWasAndTheRecordBounded)
{
	constexpr int32 NumSounds = 10000;
	constexpr int32 SoundsPerFrame = 10;
	constexpr float FrameSeconds = 1.f / 60.f;
	USoundBase* Sound = NewObject<USoundBase>(World, nullptr, "Move");
	Sound->Duration = 0.05f;
	World->StepFrame(FrameSeconds);
	// Counted after the sound exists and one frame has run, so only objects left behind by the
	// loop can change the number.
	const int32 ObjectsBefore = FUObjectArray::Get().GetObjectArrayNumMinusAvailable();

	// A few each frame, as a player's inputs start them; the volume tells them apart.
	for (int32 Index = 0; Index < NumSounds; ++Index)
	{
		// The index serves as volume and stays exact, since a float holds every whole number up to
		// 9999.
		UGameplayStatics::SpawnSound2D(World, Sound, static_cast<float>(Index));
		if (Index % SoundsPerFrame == SoundsPerFrame - 1)
		{
			World->StepFrame(FrameSeconds);
		}
	}
	// Each lasts three frames and is freed at the end of the frame it ends in.
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		World->StepFrame(FrameSeconds);
	}

	EXPECT_EQ(FUObjectArray::Get().GetObjectArrayNumMinusAvailable(), ObjectsBefore);
	// The latest sounds, in the order they started.
	const TArray<FPlayedSound>& Played = PlayedSounds();
	// The record may be trimmed in batches, so its length is only known to lie between the minimum
	// kept and twice that.
	ASSERT_GE(Played.Num(), FAudioDevice::MinPlayedSoundsKept);
	ASSERT_LE(Played.Num(), 2 * FAudioDevice::MinPlayedSoundsKept);
	for (int32 Index = 0; Index < Played.Num(); ++Index)
	{
		// With N entries kept, the first must be sound 10000 - N and the last sound 9999. A gap or
		// a swap breaks the sequence.
		EXPECT_EQ(Played[Index].Volume, static_cast<float>(NumSounds - Played.Num() + Index));
	}
}

TEST_F(GameplayStaticsTest, SpawnSound2DWithoutAutoDestroyOutlivesItsSound)
{
	USoundBase* Sound = NewObject<USoundBase>();
	Sound->Duration = 0.25f;

	// The last argument turns off the automatic destruction.
	UAudioComponent* Component = UGameplayStatics::SpawnSound2D(World, Sound, 1.f, 1.f, 0.f, nullptr, false, false);
	const TWeakObjectPtr<UAudioComponent> Weak(Component);
	// One step covers the whole sound, so it has ended, yet the component must still exist and
	// report that it is not playing.
	World->StepFrame(0.25f);

	ASSERT_TRUE(Weak.IsValid());
	EXPECT_FALSE(Component->IsPlaying());
}

TEST_F(GameplayStaticsTest, NullSoundsAndWorldlessContextsAreSkipped)
{
	USoundBase* Sound = NewObject<USoundBase>();
	// Made without an outer object, so it leads to no world when used as the context.
	UObject* Worldless = NewObject<USoundBase>();

	UGameplayStatics::PlaySound2D(World, nullptr);
	UGameplayStatics::PlaySound2D(Worldless, Sound);

	EXPECT_EQ(UGameplayStatics::SpawnSound2D(World, nullptr), nullptr);
	EXPECT_EQ(UGameplayStatics::SpawnSound2D(Worldless, Sound), nullptr);
	// A skipped call must leave no entry behind, not only return null.
	EXPECT_TRUE(PlayedSounds().IsEmpty());
}
}
