/*
 * Exercises the enemy spawner in a small simulated world: what its constructor builds, what it
 * exposes to content, how it fills its three pools, and how a timed trace clears members that have
 * run past the play area. Spawning the spawner runs its begin play, which fills the pools through
 * recorded requests; a separate CustomBeginPlay call then binds the beat, starts the bridge and
 * sets the kill timer. The tests place pool members on the trace's line, step frames and check
 * which were parked. Table tests build a fresh world for each case, so bindings and timers do not
 * carry over.
 */
#include "Fixtures/BridgeProbe.h"
#include "Fixtures/BridgeSegment.h"
#include "Fixtures/PooledMemberProbe.h"
#include "Fixtures/PooledTestPlayer.h"
#include "Fixtures/PooledTestWorld.h"
#include "Fixtures/SpawnerProbe.h"

#include "EngineTestHelpers.h"
#include "ReflectedInterfaceChecks.h"

#include "Components/ArrowComponent.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/SpawnerEnemy.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
const FVector Parked(0.0, 0.0, -3000.0);
// The kill timer's first delay and rate, in the tests' frames.
constexpr int32 FramesToFirstKill = 192;
// Both counts are exact: the timing test steps one frame short of each and expects no change, then
// one more and expects the kill.
constexpr int32 FramesPerKill = 7;

// The fixture's own world and manager serve the tests that need just one world. The helpers put
// pool members into the two states the kill tests tell apart: standing on the trace's line, or
// parked.
class SpawnerTest : public testing::Test
{
protected:
	// A pool member standing, active, on the kill arrow's line at X.
	static AAIBase* OnKillLine(AAIBase* Member, double X)
	{
		// Only X is free. Sharing the arrow's Y puts the member in the path of a trace that runs
		// along X, and a larger X means nearer to the arrow.
		Member->SetActorLocation(FVector(X, FPooledTestWorld::KillArrow.Y, 0.0));
		Member->SetReallySpawn(true);
		return Member;
	}

	// The bridge gets one segment, so its StaticMeshes is not empty when CustomBeginPlay starts
	// it.
	ABridgeProbe* SpawnBridgeWithASegment() const
	{
		ABridgeProbe* Bridge = TestWorld.GetWorld().SpawnActor<ABridgeProbe>();
		Bridge->StaticMeshes.Add(TestWorld.GetWorld().SpawnActor<ABridgeSegment>());
		return Bridge;
	}

	// Being inactive is not enough: the member must also be back at the exact parking spot. An
	// enemy that merely lost its collision therefore does not count as parked.
	static bool IsParked(const AAIBase* Member) { return !Member->GetReallySpawn() && Member->GetActorLocation() == Parked; }

	FPooledTestWorld TestWorld;
	// Members are initialised in declaration order, so this reference must stay below TestWorld,
	// which it is taken from.
	AGameManager& Manager = TestWorld.GetManager();
};

TEST_F(SpawnerTest, ConstructorBuildsFourArrowsAndTheDefaults)
{
	const ASpawnerProbe* Spawner = TestWorld.GetWorld().SpawnActor<ASpawnerProbe>();
	ASSERT_NE(Spawner, nullptr);

	EXPECT_TRUE(Spawner->PrimaryActorTick.bCanEverTick);
	const UArrowComponent* const Arrows[] = {Spawner->SpawnPoint1, Spawner->SpawnPoint2, Spawner->SpawnPoint3, Spawner->KillPoint};
	const TCHAR* const Names[] = {"SpawnPoint1", "SpawnPoint2", "SpawnPoint3", "KillPoint"};
	// Stops the test here on a wrong count, as the loop below indexes the component list by the
	// same four positions.
	ASSERT_EQ(Spawner->GetComponents().Num(), 4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		SCOPED_TRACE(Names[Index]);
		ASSERT_NE(Arrows[Index], nullptr);
		EXPECT_EQ(Spawner->GetComponents()[Index], Arrows[Index]);
		EXPECT_EQ(Arrows[Index]->GetFName(), FName(Names[Index]));
		EXPECT_EQ(Arrows[Index]->GetClass(), UArrowComponent::StaticClass());
		EXPECT_EQ(Arrows[Index]->GetRelativeLocation(), FVector::ZeroVector);
		// The first spawn point is the root and has no parent; the other three arrows hang
		// directly from it, not from one another.
		EXPECT_EQ(Arrows[Index]->GetAttachParent(), Index == 0 ? nullptr : Spawner->SpawnPoint1.Get());
	}
	EXPECT_EQ(Spawner->GetRootComponent(), Spawner->SpawnPoint1.Get());

	EXPECT_TRUE(Spawner->EnemyTypes.IsEmpty());
	EXPECT_EQ(Spawner->TimePassed, 0.f);
	EXPECT_EQ(Spawner->CurrentBiome, EBridgeType::Normal);
	EXPECT_EQ(Spawner->GetGameManagerRef(), nullptr);
	EXPECT_TRUE(Spawner->Enemies.IsEmpty());
	EXPECT_TRUE(Spawner->Walls.IsEmpty());
	EXPECT_TRUE(Spawner->Hearts.IsEmpty());
	EXPECT_FALSE(Spawner->bIsSpawning);
	EXPECT_TRUE(Spawner->bCanSpawn1);
	EXPECT_TRUE(Spawner->bCanSpawn2);
	EXPECT_TRUE(Spawner->bCanSpawn3);
	EXPECT_EQ(Spawner->GetMoveBridgeRef(), nullptr);
	EXPECT_FALSE(Spawner->bSpawnDebug);
	EXPECT_EQ(Spawner->TempSpawnCount, TArray<int32>({6, 6, 6}));
	EXPECT_EQ(Spawner->CurrentSpawnCount, TArray<int32>({0, 0, 0}));
}

// What content sees of the spawner: its properties in declaration order, its functions.
TEST_F(SpawnerTest, ReflectsItsInterfaceForContent)
{
	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags Arrow = Editable | CPF_InstancedReference | CPF_ExportObject;
	// The order matters here as well as the names and types, so adding, moving or retyping a
	// property of the spawner means changing this table.
	const FExpectedProperty Properties[] = {
		{"SpawnPoint1", "TObjectPtr<UArrowComponent>", Arrow},
		{"SpawnPoint2", "TObjectPtr<UArrowComponent>", Arrow},
		{"SpawnPoint3", "TObjectPtr<UArrowComponent>", Arrow},
		{"KillPoint", "TObjectPtr<UArrowComponent>", Arrow},
		{"EnemyTypes", "TArray<TSubclassOf<AAIBase>>", Editable},
		{"TimePassed", "float", Editable},
		{"CurrentBiome", "EBridgeType", Editable},
		{"GameManagerRef", "TObjectPtr<AGameManager>", Editable},
		{"Enemies", "TArray<TObjectPtr<AAIBase>>", Editable},
		{"Walls", "TArray<TObjectPtr<AAIBase>>", Editable},
		{"Hearts", "TArray<TObjectPtr<AAIBase>>", Editable},
		{"bIsSpawning", "bool", Editable},
		{"bCanSpawn1", "bool", Editable},
		{"bCanSpawn2", "bool", Editable},
		{"bCanSpawn3", "bool", Editable},
		{"MoveBridgeRef", "TObjectPtr<AMoveBridge>", Editable},
		{"bSpawnDebug", "bool", Editable},
		{"TempSpawnCount", "TArray<int32>", Editable},
		{"CurrentSpawnCount", "TArray<int32>", Editable},
	};
	const UClass* Class = ASpawnerEnemy::StaticClass();
	EXPECT_EQ(Class, FindObject<UClass>(TEXT("/Script/Pellmar.SpawnerEnemy")));
	EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), FName("Engine"));
	ExpectOwnProperties(Class, Properties, EPropertyAccess::Protected);

	// Plain functions are final, so content can call but not override them. The two Event entries
	// lack the final flag and carry the event flags, which lets content supply its own version.
	constexpr EFunctionFlags Plain = FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_Final;
	constexpr EFunctionFlags Pure = Plain | FUNC_BlueprintPure | FUNC_Const;
	constexpr EFunctionFlags Event = FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_Event | FUNC_BlueprintEvent;
	// The number counts the return value too: GetGameManagerRef is called without arguments, yet
	// is listed with 1.
	const FExpectedFunction Functions[] = {
		{"CustomBeginPlay", Plain, 0},
		{"GetGameManagerRef", Pure, 1},
		{"GetMoveBridgeRef", Pure, 1},
		{"KillEnemyAtPoint", Event, 0},
		{"OnBiomeChange", Plain, 1},
		{"OnRhythmAction", Plain, 1},
		{"PreSpawnEnemy", Plain, 0},
		{"SelectRandomEnemySpawn", Plain, 2},
		{"SetGameManagerRef", Plain, 1},
		{"SpawnEnemy", Event, 4},
	};
	ExpectOwnFunctions(Class, Functions);
	const UFunction* SpawnEnemy = Class->FindOwnFunction("SpawnEnemy");
	ASSERT_NE(SpawnEnemy, nullptr);
	// Content's override receives these by position and name, so the order is checked and not just
	// the count of four.
	const TCHAR* const SpawnEnemyParams[] = {"EnemyClass", "SpawnTransform", "EnemyType", "EnemyAction"};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(SpawnEnemy->GetOwnProperties()[Index]->GetFName(), FName(SpawnEnemyParams[Index]));
	}
	// This name must stay out of reflection, so a lookup by name finds nothing.
	EXPECT_EQ(Class->FindFunctionByName("SpawnPooledEnemy"), nullptr);
}

TEST_F(SpawnerTest, BeginPlayAsksContentForFortyFiveParkedMembersInOrder)
{
	// Three distinct classes make a mix-up of pools visible: a wall built from the enemies' class
	// would fail the class check.
	UClass* const Classes[] = {TestWorld.NewMemberSubclass(), TestWorld.NewMemberSubclass(), TestWorld.NewMemberSubclass()};
	// The setup callback runs before the spawner's begin play, so EnemyTypes is in place when the
	// pools are filled.
	const ASpawnerProbe* Spawner = TestWorld.SpawnSpawner(
		[&Classes](ASpawnerProbe& Content) { Content.EnemyTypes = {Classes[0], Classes[1], Classes[2]}; });

	struct FExpected
	{
		int32 Count;
		UClass* Class;
		EMaskType Colour;
		EEnemyType Kind;
		const TArray<TObjectPtr<AAIBase>>* Pool;
	};
	const FExpected Expected[] = {
		{20, Classes[0], EMaskType::Red, EEnemyType::Enemy, &Spawner->Enemies},
		{20, Classes[1], EMaskType::Red, EEnemyType::Wall, &Spawner->Walls},
		{5, Classes[2], EMaskType::None, EEnemyType::Heart, &Spawner->Hearts},
	};
	ASSERT_EQ(TestWorld.SpawnRequests.Num(), 45);
	// Request keeps counting across the kinds while Index restarts for each pool. Request 20 is
	// the first wall, request 25 is Walls[5], and request 40 is the first heart.
	int32 Request = 0;
	for (const FExpected& Kind : Expected)
	{
		ASSERT_EQ(Kind.Pool->Num(), Kind.Count);
		for (int32 Index = 0; Index < Kind.Count; ++Index, ++Request)
		{
			SCOPED_TRACE(Request);
			const FPoolRequest& Made = TestWorld.SpawnRequests[Request];
			EXPECT_EQ(Made.EnemyClass, Kind.Class);
			EXPECT_EQ(Made.SpawnTransform.GetLocation(), Parked);
			EXPECT_EQ(Made.SpawnTransform.GetRotation(), FQuat::Identity);
			EXPECT_EQ(Made.SpawnTransform.GetScale3D(), FVector(1.0, 1.0, 1.0));
			EXPECT_EQ(Made.EnemyType, Kind.Colour);
			EXPECT_EQ(Made.EnemyAction, Kind.Kind);

			const APooledMemberProbe* Member = Cast<APooledMemberProbe>((*Kind.Pool)[Index].Get());
			ASSERT_NE(Member, nullptr);
			EXPECT_EQ(Member->GetClass(), Kind.Class);
			EXPECT_TRUE(IsParked(Member));
			EXPECT_EQ(Member->EnemyType, Kind.Colour);
			EXPECT_EQ(Member->GetEnemyActionType(), Kind.Kind);
			// The content supplied the game manager on spawn, so enemies and hearts follow the beat.
			EXPECT_EQ(Manager.OnHeartBeat.Contains(Member, "OnRhythmAction"), Kind.Kind != EEnemyType::Wall);
		}
	}
	// Twenty enemies and five hearts are bound. The twenty walls are not, and neither is the
	// spawner itself, since CustomBeginPlay has not run.
	EXPECT_EQ(Manager.OnHeartBeat.NumBindings(), 25);
}

// The manager is the gate: without it neither the spawner nor the bridge is bound to the beat,
// even when a bridge is set. With a manager but no bridge, the spawner alone follows the beat.
TEST_F(SpawnerTest, CustomBeginPlayWiresTheBeatTheBridgeAndItsEarlyBiomeNotice)
{
	struct FCase
	{
		const char* What;
		bool bGameManager;
		bool bBridge;
	};
	const FCase Cases[] = {
		{"manager and bridge", true, true},
		{"manager only", true, false},
		{"bridge only", false, true},
		{"neither", false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// A new world per case keeps one case's handlers and kill timer from satisfying the checks
		// of the next.
		FPooledTestWorld CaseWorld;
		AGameManager& CaseManager = CaseWorld.GetManager();
		ABridgeProbe* Bridge = CaseWorld.GetWorld().SpawnActor<ABridgeProbe>();
		Bridge->StaticMeshes.Add(CaseWorld.GetWorld().SpawnActor<ABridgeSegment>());
		ASpawnerProbe* Spawner = CaseWorld.SpawnSpawner();
		// Both references are written after the spawn and before CustomBeginPlay, which reads them
		// once to decide what to wire.
		Spawner->GameManagerRef = Case.bGameManager ? &CaseManager : nullptr;
		Spawner->MoveBridgeRef = Case.bBridge ? Bridge : nullptr;
		OnKillLine(Spawner->Walls[0], 0.0);

		Spawner->CustomBeginPlay();

		EXPECT_EQ(CaseManager.OnHeartBeat.Contains(Spawner, "OnRhythmAction"), Case.bGameManager);
		const bool bBridgeStarted = Case.bGameManager && Case.bBridge;
		EXPECT_EQ(Bridge->GetGameManager(), bBridgeStarted ? &CaseManager : nullptr);
		EXPECT_EQ(CaseManager.OnHeartBeat.Contains(Bridge, "OnRhythmAction"), bBridgeStarted);
		EXPECT_EQ(Bridge->BridgeTimerHandle.IsValid(), bBridgeStarted);
		EXPECT_EQ(Bridge->OnBiomeChangeSpawn.Contains(Spawner, "OnBiomeChange"), bBridgeStarted);
		if (bBridgeStarted)
		{
			// Broadcasting shows that the bound name really reaches the handler: the biome starts
			// as Normal and must become Plank.
			Bridge->OnBiomeChangeSpawn.BroadcastDynamicMulticast(EBridgeType::Plank);
			EXPECT_EQ(Spawner->CurrentBiome, EBridgeType::Plank);
		}
		// The kill trace runs in every case.
		CaseWorld.StepFrames(FramesToFirstKill);
		EXPECT_TRUE(IsParked(Spawner->Walls[0]));
	}
}

TEST_F(SpawnerTest, KillTraceStartsThreeSecondsInAndClearsOneMemberPerTenthOfASecond)
{
	ASpawnerProbe* Spawner = TestWorld.SpawnSpawner();
	// Nearest the arrow first: an enemy, then a heart, then a wall.
	AAIBase* Enemy = OnKillLine(Spawner->Enemies[0], 100.0);
	AAIBase* Heart = OnKillLine(Spawner->Hearts[0], 0.0);
	AAIBase* Wall = OnKillLine(Spawner->Walls[0], -100.0);
	// These frames pass before the timer is set, which shows that the first delay runs from
	// CustomBeginPlay and not from the start of the world.
	TestWorld.StepFrames(10);
	Spawner->CustomBeginPlay();

	// Frame 191 must leave the enemy untouched, and frame 192 brings the first kill.
	TestWorld.StepFrames(FramesToFirstKill - 1);
	EXPECT_TRUE(Enemy->GetActorEnableCollision());
	TestWorld.StepFrames(1);
	// An enemy only loses its collision, which lets the next trace through.
	EXPECT_FALSE(Enemy->GetActorEnableCollision());
	EXPECT_TRUE(Enemy->GetReallySpawn());
	EXPECT_TRUE(Heart->GetReallySpawn());

	// The heart was hidden behind the enemy's collision. It still stands at frame 198 and goes at
	// frame 199; the wall follows at frame 206.
	TestWorld.StepFrames(FramesPerKill - 1);
	EXPECT_TRUE(Heart->GetReallySpawn());
	TestWorld.StepFrames(1);
	EXPECT_TRUE(IsParked(Heart));
	EXPECT_TRUE(Wall->GetReallySpawn());

	TestWorld.StepFrames(FramesPerKill);
	EXPECT_TRUE(IsParked(Wall));
	EXPECT_EQ(Enemy->GetActorLocation(), FVector(100.0, FPooledTestWorld::KillArrow.Y, 0.0));
}

// The end points are probed through the edges of the member's box, not its centre, because the
// trace hits as soon as it touches the box.
TEST_F(SpawnerTest, KillTraceRunsTwoHundredThousandUnitsAlongWorldMinusXWhateverTheArrowsTurn)
{
	struct FCase
	{
		const char* What;
		double WallX;
		bool bCleared;
	};
	const double Start = FPooledTestWorld::KillArrow.X;
	const double HalfWidth = FPooledTestWorld::MemberBoxExtent.X;
	// The boxes sit one unit to either side of a limit. The first has its near face one unit past
	// the arrow and the last its far face one unit behind it. The second straddles the trace's
	// end, while the third starts one unit beyond it.
	const FCase Cases[] = {
		{"just past the arrow", Start - HalfWidth - 1.0, true},
		{"near the end", Start - 200000.0 + HalfWidth - 1.0, true},
		{"beyond the end", Start - 200000.0 - HalfWidth - 1.0, false},
		{"behind the arrow", Start + HalfWidth + 1.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FPooledTestWorld CaseWorld;
		ASpawnerProbe* Spawner = CaseWorld.SpawnSpawner();
		// The turn would send a trace that followed the arrow's forward direction elsewhere, so
		// the two cleared cases prove that the world axis is used.
		Spawner->KillPoint->SetRelativeRotation(FRotator(30.0, 90.0, 0.0));
		AAIBase* Wall = OnKillLine(Spawner->Walls[0], Case.WallX);
		Spawner->CustomBeginPlay();
		CaseWorld.StepFrames(FramesToFirstKill);
		EXPECT_EQ(IsParked(Wall), Case.bCleared);
	}
}

// The trace takes the first blocking hit and does not look further when that is no pool member.
// The blocker itself is left unharmed.
TEST_F(SpawnerTest, NearerBlockerThatIsNoMemberShieldsTheMembersBehindIt)
{
	ASpawnerProbe* Spawner = TestWorld.SpawnSpawner();
	AAIBase* Wall = OnKillLine(Spawner->Walls[0], 0.0);
	APooledTestPlayer* Player = TestWorld.SpawnPlayer(FVector(200.0, FPooledTestWorld::KillArrow.Y, 0.0));
	Spawner->CustomBeginPlay();
	// Time for four kills, so a wall that still stands was shielded and not merely early.
	TestWorld.StepFrames(FramesToFirstKill + 3 * FramesPerKill);
	EXPECT_TRUE(Wall->GetReallySpawn());
	EXPECT_TRUE(Player->DamageTaken.IsEmpty());

	// With the player off the line, the timer that kept running clears the wall at its next kill.
	Player->SetActorLocation(FVector(200.0, 0.0, 0.0));
	TestWorld.StepFrames(FramesPerKill);
	EXPECT_TRUE(IsParked(Wall));
}

TEST_F(SpawnerTest, KillTimerWithoutTheKillArrowThatContentClearedClearsNothing)
{
	ASpawnerProbe* Spawner = TestWorld.SpawnSpawner();
	AAIBase* Wall = OnKillLine(Spawner->Walls[0], 0.0);
	// Cleared after the spawn and before the timer is set, so each firing meets a null arrow and
	// must pass without a crash.
	Spawner->KillPoint = nullptr;
	Spawner->CustomBeginPlay();
	TestWorld.StepFrames(FramesToFirstKill + 3 * FramesPerKill);
	EXPECT_TRUE(Wall->GetReallySpawn());
}

// CustomBeginPlay does not guard against a second call: with bSpawnDebug set it runs once from
// begin play and once from the test, and its effects add up.
TEST_F(SpawnerTest, DebugStartAtBeginPlayAndTheGameManagersStartBothRun)
{
	ABridgeProbe* Bridge = SpawnBridgeWithASegment();
	ASpawnerProbe* Spawner = TestWorld.SpawnSpawner(
		[this, Bridge](ASpawnerProbe& Content)
		{
			Content.bSpawnDebug = true;
			Content.GameManagerRef = &Manager;
			Content.MoveBridgeRef = Bridge;
		});
	EXPECT_TRUE(Manager.OnHeartBeat.Contains(Spawner, "OnRhythmAction"));
	AAIBase* Near = OnKillLine(Spawner->Walls[0], 0.0);
	AAIBase* Far = OnKillLine(Spawner->Walls[1], -100.0);

	// The run's start, as the game manager makes it.
	Spawner->CustomBeginPlay();

	// The 25 pool members that follow the beat are taken off first, which leaves the handlers
	// added by the two starts.
	const int32 BridgeBindings = Manager.OnHeartBeat.NumBindings() - 25;
	EXPECT_EQ(BridgeBindings, 4) << "the spawner's and the bridge's handlers, twice each";
	EXPECT_EQ(Bridge->OnBiomeChangeSpawn.NumBindings(), 2);
	TestWorld.Beat();
	// One beat calls the doubled handler twice, so each of the three counts goes from 0 to 2.
	EXPECT_EQ(Spawner->CurrentSpawnCount, TArray<int32>({2, 2, 2}));
	// Two kill timers: both walls go at the first kill.
	TestWorld.StepFrames(FramesToFirstKill);
	EXPECT_TRUE(IsParked(Near));
	EXPECT_TRUE(IsParked(Far));
}
}
