/*
 * Drives a whole engine loop with small test maps and checks what happens between frames. A map's
 * populate function fills a global record with the actors it spawned, through which the tests
 * reach the running level. Level changes asked for during a frame are carried out when that frame
 * ends, and a failed one is reported by Tick while the old level continues. Key events handed to
 * the loop wait for the next frame's input phase, even across a map change.
 */
#include "Components/InputComponent.h"
#include "EngineTestHelpers.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapRegistry.h"
#include "Engine/World.h"
#include "Fixtures/InputTestPawn.h"
#include "Fixtures/TestTickActor.h"
#include "GameFramework/AutoPossessSubsystem.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "Kismet/GameplayStatics.h"
#include "LaunchEngineLoop.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
constexpr const TCHAR* FirstMap = "/Game/Tests/LoopFirstMap";
constexpr const TCHAR* SecondMap = "/Game/Tests/LoopSecondMap";
constexpr const TCHAR* UnknownMap = "/Game/Tests/LoopNowhere";

// What the last loaded map placed: two actors that update in spawn order, and player 0's pawn.
struct FLoopLevel
{
	TWeakObjectPtr<UWorld> World;
	TWeakObjectPtr<ATestTickActor> First;
	TWeakObjectPtr<ATestTickActor> Second;
	TWeakObjectPtr<AInputTestPawn> Pawn;
};
// Overwritten by every map load, so a test that needs the old level copies it first. The pointers
// are weak, which lets a test see that the old objects are gone.
FLoopLevel GLoaded;
// Map functions receive only the world, so the action to bind reaches them through this global.
const UInputAction* GAction = nullptr;

void PopulateLoopMap(UWorld* World)
{
	GLoaded.World = World;
	// First has to be spawned before Second: the tests count on Second updating after First has
	// made its request.
	GLoaded.First = World->SpawnActor<ATestTickActor>();
	GLoaded.Second = World->SpawnActor<ATestTickActor>();
	AInputTestPawn* Pawn = World->SpawnActor<AInputTestPawn>();
	Pawn->ActionToBind = GAction;
	MarkPawnForPlayer(Pawn, 0);
	GLoaded.Pawn = Pawn;
}

FString LoopSettings()
{
	const std::string ThisFile = __FILE__;
	return FString(ThisFile.substr(0, ThisFile.rfind('/'))) + "/SettingsFixtures/LoopMaps";
}

class EngineLoopTest : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		// The action and the map registrations last for the process, so they are made only once
		// even when the suite is set up again.
		if (!GAction)
		{
			GAction = NewObject<UInputAction>();
			RegisterMap(FirstMap, PopulateLoopMap);
			RegisterMap(SecondMap, PopulateLoopMap);
		}
	}
	void SetUp() override
	{
		FString Error;
		// Init also loads the start map, so GLoaded already describes FirstMap when a test body
		// begins.
		ASSERT_TRUE(Loop.Init(LoopSettings(), Error)) << *Error;
		UInputMappingContext* Context = NewObject<UInputMappingContext>();
		Context->MapKey(GAction, "A", FVector2D(1.0, 0.0));
		Input()->AddMappingContext(Context, 0);
	}
	void TearDown() override
	{
		Loop.Exit();
		SetDefaultInputComponentClass(nullptr);
	}

	UEnhancedInputLocalPlayerSubsystem* Input() const
	{
		// The subsystem belongs to the local player and not to a level, so the mapping added in
		// SetUp still works after a map change.
		return Loop.GetGameInstance()->GetLocalPlayers()[0]->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>();
	}
	void Tick()
	{
		FString Error;
		ASSERT_TRUE(Loop.Tick(Error)) << *Error;
	}

	FEngineLoop Loop;
};

struct FOpenLevelCase
{
	const char* Name;
	// Hooks the request into the level as it stands.
	std::function<void(const FLoopLevel& Level)> Ask;
};

TEST_F(EngineLoopTest, OpenLevelChangesTheMapOnceTheFrameIsOver)
{
	const FOpenLevelCase Cases[] = {
		{"from an actor's update",
			[](const FLoopLevel& Level)
			{
				ATestTickActor* Asker = Level.First.Get();
				Asker->OnFrameUpdate = [Asker](float) { UGameplayStatics::OpenLevel(Asker, SecondMap); };
			}},
		{"from a timer",
			[](const FLoopLevel& Level)
			{
				ATestTickActor* Asker = Level.First.Get();
				FTimerHandle Handle;
				// Half the delay of the timer the test adds later, so the request comes first and
				// the other timer shows that the frame goes on.
				Level.World->WorldTimerManagerAccessor().SetTimer(
					Handle, [Asker]() { UGameplayStatics::OpenLevel(Asker, SecondMap); }, 1.f / 120.f);
			}},
		{"twice, the last one wins",
			[](const FLoopLevel& Level)
			{
				ATestTickActor* Asker = Level.First.Get();
				Asker->OnFrameUpdate = [Asker](float)
				{
					// The unknown map would make Tick fail if it were tried. Tick succeeds, so the
					// later request has replaced it.
					UGameplayStatics::OpenLevel(Asker, UnknownMap);
					UGameplayStatics::OpenLevel(Asker, SecondMap);
				};
			}},
	};
	for (const FOpenLevelCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FString Error;
		ASSERT_TRUE(Loop.LoadMap(FirstMap, Error)) << *Error;
		// The load at the end of the tick overwrites GLoaded, so the old level is copied now.
		const FLoopLevel Old = GLoaded;
		Case.Ask(Old);
		// Everything after the request still runs in the old level, to the end of the frame.
		int32 LaterUpdates = 0;
		bool bTimersRan = false;
		Old.Second->OnFrameUpdate = [&](float)
		{
			++LaterUpdates;
			// The world must still be the old one here, although First has already asked for
			// another in the cases that ask from an update.
			EXPECT_EQ(Loop.GetWorld(), Old.World.Get());
		};
		FTimerHandle LastTimer;
		Old.World->WorldTimerManagerAccessor().SetTimer(LastTimer, [&]() { bTimersRan = true; }, 1.f / 60.f);

		ASSERT_TRUE(Loop.Tick(Error)) << *Error;
		EXPECT_EQ(LaterUpdates, 1);
		EXPECT_TRUE(bTimersRan);
		EXPECT_FALSE(Old.World.IsValid());
		EXPECT_FALSE(Old.First.IsValid());
		EXPECT_EQ(Loop.GetCurrentMap(), FName(SecondMap));
		ASSERT_EQ(Loop.GetWorld(), GLoaded.World.Get());
		// The new level has begun play but has not been stepped yet, so its frame counter is still
		// 0.
		EXPECT_EQ(Loop.GetWorld()->GetFrameCounter(), 0u);
		EXPECT_TRUE(GLoaded.First->HasActorBegunPlay());
		EXPECT_EQ(GLoaded.Pawn->Controller, WorldFirstPlayerController(Loop.GetWorld()));

		// The request is used up: the new level plays on.
		Tick();
		EXPECT_EQ(Loop.GetWorld(), GLoaded.World.Get());
		// Exactly one update: a request still pending would have loaded the map again and reset
		// the count.
		EXPECT_EQ(GLoaded.First->FrameUpdates, 1);
	}
}

TEST_F(EngineLoopTest, AnUnknownMapIsReportedAndTheLevelPlaysOn)
{
	const FLoopLevel Level = GLoaded;
	ATestTickActor* Asker = Level.First.Get();
	Asker->OnFrameUpdate = [Asker](float)
	{
		// The count already includes the current update, so the request is made in the second
		// frame only.
		if (Asker->FrameUpdates == 2)
		{
			UGameplayStatics::OpenLevel(Asker, UnknownMap);
		}
	};
	Tick();
	FString Error;
	// Calls the loop directly because the Tick helper asserts success.
	EXPECT_FALSE(Loop.Tick(Error));
	EXPECT_STREQ(*Error, "OpenLevel: no map is registered as /Game/Tests/LoopNowhere; /Game/Tests/LoopFirstMap plays on");
	EXPECT_EQ(Loop.GetWorld(), Level.World.Get());
	EXPECT_EQ(Loop.GetCurrentMap(), FName(FirstMap));

	Tick();
	Tick();
	// One frame before the request, the one that reported the error, and two after it: no frame
	// was lost and the level was not restarted.
	EXPECT_EQ(Asker->FrameUpdates, 4);
	EXPECT_EQ(Loop.GetWorld()->GetFrameCounter(), 4u);
}

TEST_F(EngineLoopTest, ARequestFromALevelThatIsGoingIsDropped)
{
	ATestTickActor* Asker = GLoaded.First.Get();
	// Runs while LoadMap takes the old level down. If the request were kept, the next tick would
	// leave SecondMap for FirstMap.
	Asker->OnEndPlay = [Asker](EEndPlayReason) { UGameplayStatics::OpenLevel(Asker, FirstMap); };
	FString Error;
	ASSERT_TRUE(Loop.LoadMap(SecondMap, Error)) << *Error;
	const UWorld* Second = Loop.GetWorld();
	Tick();
	EXPECT_EQ(Loop.GetWorld(), Second);
	EXPECT_EQ(Loop.GetCurrentMap(), FName(SecondMap));
}

TEST_F(EngineLoopTest, KeyEventsReachTheBoundActionInTheNextFramesInputPhase)
{
	AInputTestPawn* Pawn = GLoaded.Pawn.Get();
	// Starting at -1 tells an update that never ran from one that ran and saw no values.
	int32 ValuesSeenByUpdates = -1;
	GLoaded.First->OnFrameUpdate = [&](float) { ValuesSeenByUpdates = Pawn->StartedValues.Num(); };

	Loop.HandleKeyEvent(EKeys::A, true);
	// Handing over the event changes nothing yet, neither for the pawn nor for the held keys.
	EXPECT_TRUE(Pawn->StartedValues.IsEmpty());
	EXPECT_FALSE(Input()->IsKeyHeld(EKeys::A));
	Tick();
	// Fired before the actors updated: in the input phase.
	EXPECT_EQ(ValuesSeenByUpdates, 1);
	EXPECT_EQ(Pawn->StartedValues, (TArray<FVector2D>{FVector2D(1.0, 0.0)}));
	EXPECT_TRUE(Input()->IsKeyHeld(EKeys::A));

	// Held over frames it fires once; released and pressed in one hand-over, it fires again.
	Tick();
	// Both events arrive before one tick, and the release must not get lost between two held
	// states. That gives 1 + 1 = 2 starts; B is not mapped and adds none.
	Loop.HandleKeyEvent(EKeys::A, false);
	Loop.HandleKeyEvent(EKeys::A, true);
	Loop.HandleKeyEvent(EKeys::B, true);
	Tick();
	EXPECT_EQ(Pawn->StartedValues.Num(), 2);
}

TEST_F(EngineLoopTest, KeyEventsHandedOverBeforeAMapChangeReachTheNewLevel)
{
	Loop.HandleKeyEvent(EKeys::A, true);
	FString Error;
	ASSERT_TRUE(Loop.LoadMap(SecondMap, Error)) << *Error;
	Tick();
	// The waiting events belong to the loop, so the pawn of the new level receives the press.
	EXPECT_EQ(GLoaded.Pawn->StartedValues.Num(), 1);
}
}
