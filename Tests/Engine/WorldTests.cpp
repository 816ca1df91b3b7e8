/*
 * Checks UWorld as a whole: the order of phases within a frame, its clocks, frame steps, spawning,
 * the start and end of play, subsystems and teardown. Each test gets a fresh world, hangs logging
 * or counting hooks on actors, components, steps and timers, then drives it through BeginPlay,
 * StepFrame and DestroyWorld. Actors update only once play has begun, while frame steps and world
 * timers run in any stepped frame. A test that destroys the world itself must set World to null
 * afterwards, because the fixture's teardown destroys whatever is still there.
 */
#include "Engine/World.h"
#include "Fixtures/AbstractTestActor.h"
#include "Fixtures/TestSceneActor.h"
#include "Fixtures/TestTickActor.h"
#include "Fixtures/TestTickComponent.h"
#include "Fixtures/TestTimerTarget.h"
#include "Fixtures/TestWorldSubsystem.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{
class WorldTest : public testing::Test
{
protected:
	void SetUp() override { World = UWorld::CreateWorld("WorldTest"); }
	void TearDown() override
	{
		// Null when the test has already destroyed the world; calling through the old pointer
		// would end it twice.
		if (World)
		{
			World->DestroyWorld();
		}
	}

	UWorld* World = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The frame

TEST_F(WorldTest, FrameRunsInputAudioActorsComponentsThenTimers)
{
	TArray<FString> Log;
	ATestTickActor* First = World->SpawnActor<ATestTickActor>();
	ATestTickActor* Second = World->SpawnActor<ATestTickActor>();
	First->OnFrameUpdate = [&Log](float) { Log.Add("First"); };
	Second->OnFrameUpdate = [&Log](float) { Log.Add("Second"); };
	// The actor is the component's outer, which is how the component comes to tick with it.
	// Components run after all the actors have updated, and not each straight after its own actor.
	NewObject<UTestTickComponent>(First)->OnTick = [&Log](float) { Log.Add("First.Component"); };
	NewObject<UTestTickComponent>(Second)->OnTick = [&Log](float) { Log.Add("Second.Component"); };
	// Registered out of phase order: the phase decides, not the registration.
	World->AddFrameStep(EWorldFramePhase::Audio, First, [&Log](float) { Log.Add("Audio"); });
	World->AddFrameStep(EWorldFramePhase::Input, First, [&Log](float) { Log.Add("Input"); });
	FTimerHandle Handle;
	// A zero first delay makes the timer due in the first frame, so one StepFrame shows all the
	// phases.
	World->WorldTimerManagerAccessor().SetTimer(Handle, [&Log]() { Log.Add("Timer"); }, 1.f, false, 0.f);
	World->BeginPlay();

	World->StepFrame(1.f / 60.f);

	EXPECT_EQ(Log, (TArray<FString>{"Input", "Audio", "First", "Second", "First.Component", "Second.Component", "Timer"}));
}

struct FClockCase
{
	const char* Name;
	std::vector<float> FrameDeltas;
};

void PrintTo(const FClockCase& Case, std::ostream* Os)
{
	*Os << Case.Name;
}

class WorldClockTest : public WorldTest, public testing::WithParamInterface<FClockCase>
{
};

TEST_P(WorldClockTest, ClocksAddUpTheFramesInDoublePrecision)
{
	const FClockCase& Case = GetParam();
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
	TArray<float> SeenDeltas;
	Actor->OnFrameUpdate = [&SeenDeltas](float DeltaSeconds) { SeenDeltas.Add(DeltaSeconds); };
	World->BeginPlay();

	double ExpectedClock = 0.0;
	TArray<float> ExpectedDeltas;
	for (const float Delta : Case.FrameDeltas)
	{
		World->StepFrame(Delta);
		// The float is widened before it is added, so the sum is rounded as a double. Making the
		// same additions in the same order as the world is what allows an exact comparison below,
		// even for 0.1f.
		ExpectedClock += Delta;
		ExpectedDeltas.Add(Delta);
		EXPECT_EQ(World->WorldFrameDeltaSeconds, Delta);
	}

	EXPECT_EQ(World->WorldClockSeconds, ExpectedClock);
	// Frames are counted, not time: the zero-length frame in UnevenFrames counts too, so five are
	// expected there.
	EXPECT_EQ(World->GetFrameCounter(), Case.FrameDeltas.size());
	EXPECT_EQ(SeenDeltas, ExpectedDeltas);
}

// NoFrames pins the starting values: both the clock and the counter are at zero after BeginPlay
// alone.
INSTANTIATE_TEST_SUITE_P(World, WorldClockTest,
	testing::Values(FClockCase{"NoFrames", {}}, FClockCase{"SixtyFrames", std::vector<float>(60, 1.f / 60.f)},
		FClockCase{"UnevenFrames", {0.1f, 0.25f, 0.5f, 0.f, 1.f / 30.f}}),
	[](const testing::TestParamInfo<FClockCase>& Info) { return std::string(Info.param.Name); });

TEST_F(WorldTest, FastTimerSeesTheFramesDeltaInEveryCall)
{
	int32 CallsThisFrame = 0;
	int32 Total = 0;
	std::vector<float> DeltasSeen;
	FTimerHandle Handle;
	// Play is not begun in this test, and the world's timers run all the same.
	World->WorldTimerManagerAccessor().SetTimer(Handle, [&]()
		{
			++CallsThisFrame;
			++Total;
			DeltasSeen.push_back(World->WorldFrameDeltaSeconds);
		},
		0.01f, true);

	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		CallsThisFrame = 0;
		World->StepFrame(1.f / 60.f);
		EXPECT_TRUE(CallsThisFrame == 1 || CallsThisFrame == 2) << "frame " << Frame << ": " << CallsThisFrame;
	}

	EXPECT_EQ(Total, 100);
	// Catch-up calls see the length of the whole frame, 1/60 s, and not the timer's 0.01 s. A
	// callback that moves something by this delta in each call would therefore move it too far in
	// frames with two calls.
	EXPECT_EQ(DeltasSeen, std::vector<float>(100, 1.f / 60.f));
}

// ---------------------------------------------------------------------------------------------
// Frame steps

TEST_F(WorldTest, FrameStepsRunInOrderUntilTheirOwnerGoes)
{
	TArray<FString> Log;
	UTestTimerTarget* Kept = NewObject<UTestTimerTarget>(World);
	UTestTimerTarget* Dropped = NewObject<UTestTimerTarget>(World);
	World->AddFrameStep(EWorldFramePhase::Input, Kept, [&Log](float) { Log.Add("Kept1"); });
	World->AddFrameStep(EWorldFramePhase::Input, Dropped, [&Log](float) { Log.Add("Dropped"); });
	World->AddFrameStep(EWorldFramePhase::Input, Kept, [&Log](float) { Log.Add("Kept2"); });
	// A step without an owner is treated like one whose owner has gone: it does not run even in
	// the first frame.
	World->AddFrameStep(EWorldFramePhase::Input, nullptr, [&Log](float) { Log.Add("NoOwner"); });

	World->StepFrame(0.1f);
	Dropped->MarkAsGarbage();
	// Only the steps of the dropped owner disappear; the two kept ones stay in the order they were
	// added.
	World->StepFrame(0.1f);

	EXPECT_EQ(Log, (TArray<FString>{"Kept1", "Dropped", "Kept2", "Kept1", "Kept2"}));
}

TEST_F(WorldTest, FrameStepAddedByAStepWaitsForTheNextFrame)
{
	TArray<float> LateDeltas;
	UTestTimerTarget* Owner = NewObject<UTestTimerTarget>(World);
	bool bAdded = false;
	World->AddFrameStep(EWorldFramePhase::Audio, Owner, [&](float)
		{
			// Adds the second step once. Without the flag each frame would add another, and later
			// frames would log several deltas.
			if (!bAdded)
			{
				bAdded = true;
				World->AddFrameStep(EWorldFramePhase::Audio, Owner, [&LateDeltas](float Delta) { LateDeltas.Add(Delta); });
			}
		});

	World->StepFrame(0.25f);
	EXPECT_TRUE(LateDeltas.IsEmpty());
	// The first entry is 0.5 and not 0.25: the added step missed the rest of the phase it was
	// added in and ran in the next frame.
	World->StepFrame(0.5f);
	EXPECT_EQ(LateDeltas, (TArray<float>{0.5f}));
}

// ---------------------------------------------------------------------------------------------
// Spawning and play

TEST_F(WorldTest, SpawnRefusesMissingAbstractAndNonActorClasses)
{
	// Each refusal is a null result, so a caller that passes a class it has not checked must test
	// what it gets back.
	EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor(AAbstractTestActor::StaticClass()), nullptr);
	EXPECT_EQ(World->SpawnActor(UTestTimerTarget::StaticClass()), nullptr);
	// A real actor class, but not the one asked for.
	EXPECT_EQ(World->SpawnActor<ATestTickActor>(AActor::StaticClass()), nullptr);

	// A refused spawn must leave nothing behind in the world's list, including the actor type that
	// exists but does not match the template argument.
	EXPECT_TRUE(World->GetActors().IsEmpty());
}

TEST_F(WorldTest, SpawnTakesTheGivenNameAndTransform)
{
	const FTransform Transform(FVector(1.5, -2.5, 3.5));
	FActorSpawnParameters Params;
	Params.Name = "Placed";

	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>(ATestSceneActor::StaticClass(), &Transform, Params);

	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetFName(), FName("Placed"));
	// The world is the actor's outer as well as the world it reports.
	EXPECT_EQ(Actor->GetOuter(), World);
	EXPECT_EQ(Actor->ActorWorldAccessor(), World);
	EXPECT_EQ(Actor->GetActorLocation(), FVector(1.5, -2.5, 3.5));
}

TEST_F(WorldTest, ActorsSpawnedBeforeBeginPlayBeginWithTheWorldInSpawnOrder)
{
	TArray<FString> Log;
	ATestTickActor* First = World->SpawnActor<ATestTickActor>();
	ATestTickActor* Second = World->SpawnActor<ATestTickActor>();
	ATestTickActor* SpawnedDuringBeginPlay = nullptr;
	First->OnBeginPlay = [&]()
	{
		Log.Add("First");
		// The world already counts as playing while it begins its actors, so this one begins
		// inside SpawnActor, before the next line can set its hook. That is why "Late" is missing
		// from the log.
		SpawnedDuringBeginPlay = World->SpawnActor<ATestTickActor>();
		SpawnedDuringBeginPlay->OnBeginPlay = [&Log]() { Log.Add("Late"); };
	};
	Second->OnBeginPlay = [&Log]() { Log.Add("Second"); };
	// A frame before play starts neither begins nor updates the actors.
	World->StepFrame(0.1f);
	EXPECT_FALSE(First->HasActorBegunPlay());
	EXPECT_EQ(First->FrameUpdates, 0);

	World->BeginPlay();
	// The second call must change nothing; the call counts of 1 below would otherwise be 2.
	World->BeginPlay();

	EXPECT_TRUE(World->HasBegunPlay());
	// The late actor began as it spawned, before its hook was set, and not again afterwards.
	EXPECT_EQ(Log, (TArray<FString>{"First", "Second"}));
	ASSERT_NE(SpawnedDuringBeginPlay, nullptr);
	EXPECT_EQ(SpawnedDuringBeginPlay->BeginPlayCalls, 1);
	EXPECT_EQ(First->BeginPlayCalls, 1);
	EXPECT_EQ(Second->BeginPlayCalls, 1);
	EXPECT_EQ(World->GetActors(), (TArray<AActor*>{First, Second, SpawnedDuringBeginPlay}));
}

TEST_F(WorldTest, ActorSpawnedAfterBeginPlayBeginsAtOnceWhereItWasPlaced)
{
	World->BeginPlay();
	const FTransform Transform(FVector(7.0, 8.0, 9.0));

	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>(ATestSceneActor::StaticClass(), &Transform);

	ASSERT_NE(Actor, nullptr);
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	// Read inside the actor's begin of play, so it shows that the transform was applied before
	// play began and not just by the time SpawnActor returned.
	EXPECT_EQ(Actor->LocationAtBeginPlay, FVector(7.0, 8.0, 9.0));
}

TEST_F(WorldTest, DeferredSpawnBeginsPlayOnlyWhenFinishedAndWhereFinished)
{
	World->BeginPlay();
	ATestSceneActor* Actor =
		World->SpawnActorDeferred<ATestSceneActor>(ATestSceneActor::StaticClass(), FTransform(FVector(1.0, 2.0, 3.0)));
	ASSERT_NE(Actor, nullptr);
	EXPECT_FALSE(Actor->HasActorBegunPlay());
	EXPECT_FALSE(Actor->HasActorFinishedSpawning());
	EXPECT_EQ(Actor->GetActorLocation(), FVector(1.0, 2.0, 3.0));
	// A deferred actor is in the world's list from the start, so code that walks the list can meet
	// actors that have not finished spawning.
	EXPECT_EQ(World->GetActors(), (TArray<AActor*>{Actor}));
	World->StepFrame(0.1f);
	EXPECT_FALSE(Actor->HasActorBegunPlay());

	// The transform given at the finish replaces the one from the spawn, and play then begins at
	// once because the world is already playing.
	EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Actor, FTransform(FVector(4.0, 5.0, 6.0))), Actor);

	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_EQ(Actor->LocationAtBeginPlay, FVector(4.0, 5.0, 6.0));
	// Finished once: a second finish places nothing.
	Actor->FinishSpawning(FTransform(FVector(9.0)));
	EXPECT_EQ(Actor->GetActorLocation(), FVector(4.0, 5.0, 6.0));
	// Null in gives null out, so the result of a refused deferred spawn can be passed straight on.
	EXPECT_EQ(UGameplayStatics::FinishSpawningActor(nullptr, FTransform::Identity), nullptr);
}

TEST_F(WorldTest, DeferredSpawnBeginsWithWhatWasSetBeforeItFinished)
{
	TArray<FString> Log;
	ATestTickActor* FinishedFirst = World->SpawnActorDeferred<ATestTickActor>(ATestTickActor::StaticClass(), FTransform::Identity);
	ATestTickActor* FinishedLater = World->SpawnActorDeferred<ATestTickActor>(ATestTickActor::StaticClass(), FTransform::Identity);
	// Between the deferred spawn and its finish there is time to set the hook. A plain spawn into
	// a playing world would begin before the caller could do so.
	FinishedFirst->OnBeginPlay = [&Log]() { Log.Add("First"); };
	FinishedLater->OnBeginPlay = [&Log]() { Log.Add("Later"); };
	// Finishing is not enough to begin play; the world must be playing as well. This actor waits
	// for the world, while the later one, unfinished when the world begins, is passed over and
	// begins at its own finish.
	FinishedFirst->FinishSpawning(FTransform::Identity);
	EXPECT_FALSE(FinishedFirst->HasActorBegunPlay());

	World->BeginPlay();
	EXPECT_EQ(Log, (TArray<FString>{"First"}));

	FinishedLater->FinishSpawning(FTransform::Identity);
	EXPECT_EQ(Log, (TArray<FString>{"First", "Later"}));
}

TEST_F(WorldTest, ActorDestroyedByAnEarlierUpdateIsNotUpdated)
{
	ATestTickActor* Destroyer = World->SpawnActor<ATestTickActor>();
	ATestTickActor* Victim = World->SpawnActor<ATestTickActor>();
	ATestTickActor* Spawned = nullptr;
	// Counted outside: the victim's memory is gone once the frame ends.
	int32 VictimUpdates = 0;
	Victim->OnFrameUpdate = [&VictimUpdates](float) { ++VictimUpdates; };
	Destroyer->OnFrameUpdate = [&](float)
	{
		// Acts in the first update only, since Spawned is set from then on. A second pass would
		// touch a victim that is gone.
		if (!Spawned)
		{
			// The victim comes after the destroyer in spawn order, so its update in this same
			// frame is still ahead when it is destroyed.
			Victim->Destroy();
			Spawned = World->SpawnActor<ATestTickActor>();
		}
	};
	World->BeginPlay();

	World->StepFrame(0.1f);

	EXPECT_EQ(VictimUpdates, 0);
	// Spawned during the update phase: it plays at once but updates from the next frame on.
	ASSERT_NE(Spawned, nullptr);
	EXPECT_TRUE(Spawned->HasActorBegunPlay());
	EXPECT_EQ(Spawned->FrameUpdates, 0);
	EXPECT_EQ(World->GetActors(), (TArray<AActor*>{Destroyer, Spawned}));

	// The new actor has its first update here, one frame after it was spawned.
	World->StepFrame(0.1f);
	EXPECT_EQ(Spawned->FrameUpdates, 1);
}

// Every spawn and every Destroy from the handlers' addition on, in the order the handlers were
// added; a spawn as the actor enters the world, placed and not yet playing. Nothing is heard of
// what the world's own end takes.
TEST_F(WorldTest, ActorHandlersHearEverySpawnAndDestroyButNotTheWorldsEnd)
{
	ATestTickActor* Before = World->SpawnActor<ATestTickActor>();
	// Taken now, because the actor is destroyed before the expected log is put together.
	const FString BeforeName = Before->GetName();
	TArray<FString> Log;
	World->AddOnActorSpawnedHandler(
		[&Log](AActor* Actor)
		{
			// The suffix would show an actor that had already begun play when the handler heard of
			// it. The expected lines have none, although the world is playing.
			Log.Add(FString::Printf("spawned %s at %s%s", *Actor->GetName(), *Actor->GetActorLocation().ToString(),
				Actor->HasActorBegunPlay() ? " playing" : ""));
		});
	World->AddOnActorDestroyedHandler([&Log](AActor* Actor) { Log.Add("destroyed " + Actor->GetName()); });
	World->AddOnActorDestroyedHandler([&Log](AActor* Actor) { Log.Add("then " + Actor->GetName()); });
	// An empty handler must be ignored; the spawns below would otherwise try to call it.
	World->AddOnActorSpawnedHandler(nullptr);
	World->BeginPlay();

	const FTransform Placed(FVector(1.0, 2.0, 3.0));
	FActorSpawnParameters Named;
	Named.Name = "Spawned";
	ATestSceneActor* Spawned = World->SpawnActor<ATestSceneActor>(ATestSceneActor::StaticClass(), &Placed, Named);
	ATestSceneActor* Deferred = World->SpawnActorDeferred<ATestSceneActor>(ATestSceneActor::StaticClass(), Placed);
	// Adds no line of its own: the deferred actor was reported when it was spawned, at Placed and
	// not at the transform given here.
	Deferred->FinishSpawning(FTransform::Identity);
	Before->Destroy();
	// A second Destroy on the same actor is not reported again.
	Before->Destroy();
	Spawned->Destroy();

	const FString At = Placed.GetLocation().ToString();
	EXPECT_EQ(Log, (TArray<FString>{"spawned Spawned at " + At, "spawned " + Deferred->GetName() + " at " + At,
		"destroyed " + BeforeName, "then " + BeforeName, "destroyed Spawned", "then Spawned"}));

	// One destroyed by another's end of play as the world ends.
	ATestTickActor* Ending = World->SpawnActor<ATestTickActor>();
	ATestTickActor* TakenAlong = World->SpawnActor<ATestTickActor>();
	// TakenAlong is destroyed in the middle of the teardown, by an explicit Destroy, and even that
	// must not reach the handlers.
	Ending->OnEndPlay = [TakenAlong](EEndPlayReason) { TakenAlong->Destroy(); };
	// Drops the lines that the two spawns above have just added, so that anything left at the end
	// comes from the teardown.
	Log.Reset();
	World->DestroyWorld();
	World = nullptr;
	EXPECT_EQ(Log, TArray<FString>());
}

// ---------------------------------------------------------------------------------------------
// Subsystems and teardown

TEST_F(WorldTest, SubsystemsAreMadeAndInitializedWithTheWorld)
{
	UTestWorldSubsystem* Subsystem = World->SubsystemCollectionLookup<UTestWorldSubsystem>();

	ASSERT_NE(Subsystem, nullptr);
	EXPECT_EQ(Subsystem->InitializeCalls, 1);
	EXPECT_EQ(Subsystem->WorldAtInitialize, World);
	EXPECT_EQ(Subsystem->GetOwningWorld(), World);
	// A lookup by the base class also finds a subsystem, without saying which one.
	EXPECT_NE(World->SubsystemCollectionLookup<UWorldSubsystem>(), nullptr);

	// Each world has its own.
	UWorld* Other = UWorld::CreateWorld("OtherWorld");
	EXPECT_NE(Other->SubsystemCollectionLookup<UTestWorldSubsystem>(), Subsystem);
	// The fixture destroys only its own world, so this one has to be ended here.
	Other->DestroyWorld();
}

TEST_F(WorldTest, DestroyWorldEndsPlayDeinitializesAndTearsEverythingDown)
{
	TArray<EEndPlayReason> Reasons;
	ATestTickActor* Playing = World->SpawnActor<ATestTickActor>();
	Playing->OnEndPlay = [&Reasons](EEndPlayReason Reason) { Reasons.Add(Reason); };
	World->BeginPlay();
	// Spawned into a playing world but destroyed before the teardown: ends play only once.
	ATestTickActor* AlreadyDestroyed = World->SpawnActor<ATestTickActor>();
	AlreadyDestroyed->OnEndPlay = [&Reasons](EEndPlayReason Reason) { Reasons.Add(Reason); };
	// Ends play at once with the reason Destroyed, which is why that comes first in Reasons. The
	// actor still playing at the teardown gets RemovedFromWorld.
	AlreadyDestroyed->Destroy();

	// Weak pointers are taken while everything is alive, since they can be asked afterwards
	// whether their object is gone without keeping it alive or reading its memory.
	const TWeakObjectPtr<AActor> WeakActor(Playing);
	const TWeakObjectPtr<UObject> WeakSubsystem(World->SubsystemCollectionLookup<UTestWorldSubsystem>());
	const TWeakObjectPtr<UWorld> WeakWorld(World);
	// The counter is static and so outlives the subsystem, but it also carries over from worlds
	// ended by other tests. Only the difference counts.
	const int32 DeinitializedBefore = UTestWorldSubsystem::DeinitializeCalls;

	World->DestroyWorld();
	World = nullptr;

	EXPECT_EQ(Reasons, (TArray<EEndPlayReason>{EEndPlayReason::Destroyed, EEndPlayReason::RemovedFromWorld}));
	EXPECT_EQ(UTestWorldSubsystem::DeinitializeCalls, DeinitializedBefore + 1);
	EXPECT_FALSE(WeakActor.IsValid());
	EXPECT_FALSE(WeakSubsystem.IsValid());
	EXPECT_FALSE(WeakWorld.IsValid());
	// The world's name must not lead to it any more either, beyond the pointers having gone stale.
	EXPECT_EQ(FindObject<UWorld>(FindPackage("/Temp/WorldTest"), "WorldTest"), nullptr);
}

TEST_F(WorldTest, ActorsNeverBegunDoNotEndPlayAtTeardown)
{
	int32 EndPlayCalls = 0;
	// Play is never begun in this test, so the actor has no play to end and the hook must stay
	// silent.
	World->SpawnActor<ATestTickActor>()->OnEndPlay = [&EndPlayCalls](EEndPlayReason) { ++EndPlayCalls; };

	World->DestroyWorld();
	World = nullptr;

	EXPECT_EQ(EndPlayCalls, 0);
}
}
