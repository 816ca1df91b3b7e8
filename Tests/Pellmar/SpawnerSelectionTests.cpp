/*
 * Checks how a spawner turns beats and random draws into pool members at lane arrows, by seeding
 * the generator to known draws and comparing what comes into play. A selection draws the kind
 * first and the colour second; a random lane or the Plank biome's coin is the third draw. SeedFor
 * fixes those draws, the test runs a selection or a beat, TakeActivation reads and parks the
 * member, and TookDraws shows how many draws were used. Three gates carry over between selections:
 * a wall closes its lane, and the next selection there reopens it without sending anything in. The
 * remaining tests cover the falling beat counts, pool filling and incomplete set-up.
 */
#include "Fixtures/PooledMemberProbe.h"
#include "Fixtures/PooledTestWorld.h"
#include "Fixtures/SpawnerDrawModel.h"
#include "Fixtures/SpawnerProbe.h"

#include "EngineTestHelpers.h"

#include "Components/ArrowComponent.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/SpawnerEnemy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace SpawnerDrawModel;

// A snapshot of one member taken while it is in play; a null Member means that nothing came in,
// and the other two fields then carry no information.
struct FActivation
{
	AAIBase* Member = nullptr;
	EEnemyType Pool = EEnemyType::Enemy;
	// Where it came in.
	FTransform Transform;
};

// One row of a biome table. The rows are filled by position, so a change to the field order must
// be carried into every table.
struct FBiomeCase
{
	const char* What;
	// Whether the next draws are wanted: kind, colour, and in Plank the coin.
	std::function<bool(const TArray<int32>&)> Wanted;
	// The gates of lanes 0, 1 and 2 in that order, true for open.
	TArray<bool> GatesBefore;
	// Null when nothing comes in.
	const FVector* Arrow;
	// Compared when Arrow is set; in rows where nothing comes in it plays no part.
	EEnemyType Pool;
	TArray<bool> GatesAfter;
	// Used as an index into Draws, which RunBiomeCase fills with four values, so it must lie
	// between 0 and 3.
	int32 DrawsTaken;
};

class SpawnerSelectionTest : public testing::Test
{
protected:
	// Runs before each test, so gates, counts and pools start fresh for a test but are shared by
	// the cases that loop inside it.
	void SetUp() override
	{
		Spawner = TestWorld.SpawnSpawner();
		Spawner->MoveBridgeRef = TestWorld.SpawnBridge();
	}

	// Every member that is in play, with the pool it came from.
	TArray<FActivation> ActiveMembers() const
	{
		TArray<FActivation> Active;
		// The position in this list is cast to EEnemyType below, so the order must match the enum:
		// enemies 0, walls 1, hearts 2.
		const TArray<TObjectPtr<AAIBase>>* const Pools[] = {&Spawner->Enemies, &Spawner->Walls, &Spawner->Hearts};
		for (int32 Kind = 0; Kind < 3; ++Kind)
		{
			for (AAIBase* Member : *Pools[Kind])
			{
				// A pool may hold null entries, so the pointer is tested before the flag is read.
				if (Member && Member->GetReallySpawn())
				{
					// The transform is copied here, so it still tells where the member came in
					// after the member has been parked.
					Active.Add({Member, static_cast<EEnemyType>(Kind), Member->GetActorTransform()});
				}
			}
		}
		return Active;
	}

	// The one member the last selection sent in, parked again so that the pools never run dry.
	FActivation TakeActivation() const
	{
		const TArray<FActivation> Active = ActiveMembers();
		// A failure here does not stop the helper; with two members in play it reports the fault
		// and parks the first one, leaving the other active for later cases.
		EXPECT_LE(Active.Num(), 1);
		if (Active.IsEmpty())
		{
			return {};
		}
		// Parking clears the member from play before the next selection. The returned copy was
		// taken earlier and is unaffected.
		Active[0].Member->DeathEnemy();
		return Active[0];
	}

	// Lane order, so the result compares directly with a list such as {true, false, true} when
	// lane 1 is closed.
	TArray<bool> Gates() const { return {Spawner->bCanSpawn1, Spawner->bCanSpawn2, Spawner->bCanSpawn3}; }

	// Seeds the generator so that the next draws satisfy Wanted, and keeps them for the test.
	void SeedFor(int32 Count, const std::function<bool(const TArray<int32>& Draws)>& Wanted)
	{
		const uint32 Seed = SeedWhere(Count, Wanted);
		// Zero is the answer for no matching seed. The assertion leaves this helper alone, so the
		// calling test goes on with the old Draws.
		ASSERT_NE(Seed, 0u);
		// One draw beyond Count is kept because TookDraws compares the generator's next value with
		// Draws[Count]. That check itself consumes a draw, so it belongs at the end of a case.
		Draws = DrawsOfSeed(Seed, Count + 1);
	}

	// True when exactly Count draws were taken since SeedFor.
	bool TookDraws(int32 Count) const { return NextDraw() == Draws[Count]; }

	// One selection from the case's gates with draws that the case wants, in the biome set.
	void RunBiomeCase(const FBiomeCase& Case, bool bRandomlySpawnLocation, int32 SpecificLocation)
	{
		SCOPED_TRACE(Case.What);
		Spawner->bCanSpawn1 = Case.GatesBefore[0];
		Spawner->bCanSpawn2 = Case.GatesBefore[1];
		Spawner->bCanSpawn3 = Case.GatesBefore[2];
		// Three draws are seeded even for cases that use two; Draws[2] is then the value that must
		// still be waiting.
		SeedFor(3, Case.Wanted);
		Spawner->SelectRandomEnemySpawn(bRandomlySpawnLocation, SpecificLocation);
		const FActivation Made = TakeActivation();
		// Stops the case if a member came in where none was wanted, or the reverse. The gate and
		// draw checks below are then not reached.
		ASSERT_EQ(Made.Member != nullptr, Case.Arrow != nullptr);
		if (Case.Arrow)
		{
			EXPECT_EQ(Made.Pool, Case.Pool);
			EXPECT_EQ(Made.Transform.GetLocation(), *Case.Arrow);
			if (Made.Pool == EEnemyType::Enemy)
			{
				// The colour comes from the second draw, whichever lane the biome then chooses.
				EXPECT_EQ(Cast<APooledMemberProbe>(Made.Member)->EnemyType, static_cast<EMaskType>(IndexOfThree(Draws[1])));
			}
		}
		EXPECT_EQ(Gates(), Case.GatesAfter);
		EXPECT_TRUE(TookDraws(Case.DrawsTaken));
	}

	// Moves the world's game time on to Seconds in one frame.
	void RunUntil(double Seconds) const
	{
		// StepFrame takes a length of time, not a moment, so the present clock is subtracted;
		// Seconds must not lie behind it.
		TestWorld.GetWorld().StepFrame(static_cast<float>(Seconds - TestWorld.GetWorld().WorldClockSeconds));
	}

	FPooledTestWorld TestWorld;
	ASpawnerProbe* Spawner = nullptr;
	TArray<int32> Draws;
};

// The ramp's rule, in single precision: a lane's count falls from Start by Rate per second.
int32 RampedCount(float Start, float Rate, float Seconds)
{
	// Storing the product in a float rounds it before the subtraction. At 18 seconds, 18 *
	// 0.055555556 rounds to exactly 1, so 8 - 1 gives 7; in double the product is slightly above 1
	// and the cast cuts 6.99 down to 6.
	const float Shrink = Seconds * Rate;
	return static_cast<int32>(Start - Shrink);
}

// Lane 0 falls more slowly than the other two. At 90 seconds the lanes have lost 3, 5 and 5, which
// leaves 6, 3 and 4.
TArray<int32> RampedCounts(float Seconds)
{
	return {RampedCount(9.f, 0.033333335f, Seconds), RampedCount(8.f, 0.055555556f, Seconds),
		RampedCount(9.f, 0.055555556f, Seconds)};
}

TEST_F(SpawnerSelectionTest, FirstBeatCountsNothingDueAndRampsAllThreeCounts)
{
	Spawner->GameManagerRef = &TestWorld.GetManager();
	Spawner->CustomBeginPlay();
	TestWorld.StepFrames(64);
	// Any draw will do; seeding is needed so that the next value is known and an unwanted draw can
	// be noticed.
	SeedFor(1, [](const TArray<int32>&) { return true; });

	TestWorld.Beat();

	EXPECT_EQ(Spawner->CurrentSpawnCount, TArray<int32>({1, 1, 1}));
	EXPECT_TRUE(ActiveMembers().IsEmpty());
	// Draws[0] is still the next value, so the beat used no randomness.
	EXPECT_TRUE(TookDraws(0));
	EXPECT_TRUE(Spawner->bIsSpawning) << "no selection was made on this beat";
	EXPECT_EQ(Spawner->TimePassed, 1.f);
	// After one second the ramp gives 8.97, 7.94 and 8.94, and the cast drops the fractions.
	EXPECT_EQ(Spawner->TempSpawnCount, TArray<int32>({8, 7, 8}));
}

TEST_F(SpawnerSelectionTest, RampFollowsTheGameTimeInSinglePrecision)
{
	struct FCase
	{
		double Seconds;
		TArray<int32> Expected;
	};
	// The values at 18, 30 and 90 seconds are those of single precision (double gives one less).
	const FCase Cases[] = {
		{0.0, {9, 8, 9}},
		{18.0, {8, 7, 8}},
		{30.0, {8, 6, 7}},
		{90.0, {6, 3, 4}},
		{126.0, {4, 1, 2}},
		{45.5, RampedCounts(45.5f)},
		{77.25, RampedCounts(77.25f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Seconds);
		// Each case needs its own world, because the clock and the counts would otherwise carry
		// over from the case before.
		FPooledTestWorld CaseWorld;
		ASpawnerProbe* CaseSpawner = CaseWorld.SpawnSpawner();
		CaseWorld.GetWorld().StepFrame(static_cast<float>(Case.Seconds));
		CaseSpawner->OnRhythmAction(0.f);
		EXPECT_EQ(CaseSpawner->TimePassed, static_cast<float>(Case.Seconds));
		EXPECT_EQ(CaseSpawner->TempSpawnCount, Case.Expected);
	}
}

// The final values are 3, 2 and 1 for lanes 0, 1 and 2, and each lane is compared with its own by
// equality. A 3 in lane 1 still ramps, and so does a count already below its final value.
TEST_F(SpawnerSelectionTest, OnlyCountsThatHoldExactlyTheirFinalValueStayAsTheyAre)
{
	struct FCase
	{
		TArray<int32> Configured;
		TArray<int32> AfterBeat;
	};
	// At 500 seconds the ramp is far below zero, giving -7, -19 and -18, so a lane that was ramped
	// cannot be mistaken for one that kept its count.
	const TArray<int32> Ramped = RampedCounts(500.f);
	const FCase Cases[] = {
		{{3, 2, 1}, {3, 2, 1}},
		{{3, 6, 1}, {3, Ramped[1], 1}},
		{{4, 3, 2}, Ramped},
		{{2, 1, 0}, Ramped},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::PrintToString(Case.Configured));
		FPooledTestWorld CaseWorld;
		ASpawnerProbe* CaseSpawner = CaseWorld.SpawnSpawner([&Case](ASpawnerProbe& Content) { Content.TempSpawnCount = Case.Configured; });
		CaseWorld.GetWorld().StepFrame(500.f);
		CaseSpawner->OnRhythmAction(0.f);
		EXPECT_EQ(CaseSpawner->TempSpawnCount, Case.AfterBeat);
	}
}

// Lane 2 stops ramping if a beat finds its count at exactly 1. The ramp gives 1 from about 126 to
// 144 seconds, and no beat falls in that span, so the count drops from 2 to 0 and goes on.
TEST_F(SpawnerSelectionTest, BeatsFarApartCarryACountPastItsFinalValueAndItKeepsFalling)
{
	const double Beats[] = {110.0, 150.0, 170.0, 200.0};
	// The ramp gives 2.89, 0.67, -0.44 and -2.11. The cast cuts towards zero, which is why 170
	// seconds still yields 0.
	const int32 LaneTwoCounts[] = {2, 0, 0, -2};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		SCOPED_TRACE(Beats[Index]);
		RunUntil(Beats[Index]);
		Spawner->OnRhythmAction(0.f);
		EXPECT_EQ(Spawner->TempSpawnCount[2], LaneTwoCounts[Index]);
		// The first beat raises the counter to 1, which is short of the count. The second reaches
		// it, and from then on one step is enough, so the counter is back at 0 after each beat.
		if (Index > 0)
		{
			EXPECT_EQ(Spawner->CurrentSpawnCount[2], 0) << "due at every beat";
		}
	}
}

// A lane is due when its counter, raised by one, reaches its count. With counts 3, 2 and 1,
// counters {2, 0, 0} become 3, 1 and 1: lanes 0 and 2 restart at 0 and lane 1 stays at 1.
TEST_F(SpawnerSelectionTest, LowestDueLaneGetsTheBeatsOnlySelectionAndEveryDueLaneRestarts)
{
	struct FCase
	{
		const char* What;
		TArray<int32> Counted;
		TArray<int32> After;
	};
	// The final counts 3, 2 and 1 never change, so the lanes come due as configured.
	const FCase Cases[] = {
		{"lanes 0 and 2 due", {2, 0, 0}, {0, 1, 0}},
		{"all lanes due", {2, 1, 0}, {0, 0, 0}},
		{"lanes 1 and 2 due", {0, 1, 0}, {1, 0, 0}},
	};
	const FVector LaneArrows[] = {FPooledTestWorld::Lane0Spawn, FPooledTestWorld::Lane1Spawn, FPooledTestWorld::Lane2Spawn};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// The cases share one spawner, so counts and counters are both set again.
		Spawner->TempSpawnCount = {3, 2, 1};
		Spawner->CurrentSpawnCount = Case.Counted;
		// An enemy leaves the gates open, so no case can block the lane of the next one.
		SeedFor(2, [](const TArray<int32>& Next) { return Kind(Next[0]) == EEnemyType::Enemy; });

		Spawner->OnRhythmAction(0.f);

		EXPECT_EQ(Spawner->CurrentSpawnCount, Case.After);
		EXPECT_FALSE(Spawner->bIsSpawning);
		// Two draws are one kind and one colour, which shows that a single selection was made
		// although several lanes were due.
		EXPECT_TRUE(TookDraws(2));
		const FActivation Made = TakeActivation();
		ASSERT_NE(Made.Member, nullptr);
		// Lane 2 is never the lowest due lane in these cases, so the choice is between 0 and 1.
		const int32 LowestDue = Case.Counted[0] + 1 >= 3 ? 0 : 1;
		EXPECT_EQ(Made.Transform.GetLocation(), LaneArrows[LowestDue]);
	}
}

// Each selection uses two draws, so the kinds are draws 0, 2 and 4. The middle selection uses up
// its pair although nothing comes in.
TEST_F(SpawnerSelectionTest, WallClosesItsLaneAndTheNextSelectionThereOnlyReopensIt)
{
	// Wall, then anything, then an enemy.
	SeedFor(6, [](const TArray<int32>& Next) { return Kind(Next[0]) == EEnemyType::Wall && Kind(Next[4]) == EEnemyType::Enemy; });

	Spawner->SelectRandomEnemySpawn(false, 1);
	// The members are left in play here, so the later counts include this wall.
	const TArray<FActivation> First = ActiveMembers();
	ASSERT_EQ(First.Num(), 1);
	EXPECT_EQ(First[0].Pool, EEnemyType::Wall);
	EXPECT_EQ(First[0].Member->GetActorLocation(), FPooledTestWorld::Lane1Spawn);
	EXPECT_EQ(Cast<APooledMemberProbe>(First[0].Member)->TargetLocation, FPooledTestWorld::Lane1Spawn + FPooledTestWorld::StepAlongY)
		<< "a wall sets off at once";
	EXPECT_EQ(Gates(), TArray<bool>({true, false, true}));

	Spawner->SelectRandomEnemySpawn(false, 1);
	EXPECT_EQ(ActiveMembers().Num(), 1);
	EXPECT_EQ(Gates(), TArray<bool>({true, true, true}));

	Spawner->SelectRandomEnemySpawn(false, 1);
	const TArray<FActivation> Third = ActiveMembers();
	// The wall is still active. The enemy is listed first because ActiveMembers walks the enemy
	// pool before the walls.
	ASSERT_EQ(Third.Num(), 2);
	EXPECT_EQ(Third[0].Pool, EEnemyType::Enemy);
	EXPECT_EQ(Third[0].Member->GetActorLocation(), FPooledTestWorld::Lane1Spawn);
	EXPECT_EQ(Gates(), TArray<bool>({true, true, true}));
	EXPECT_TRUE(TookDraws(6));
}

TEST_F(SpawnerSelectionTest, WallDrawnWhileEveryWallIsInPlayStillClosesTheLane)
{
	for (AAIBase* Wall : Spawner->Walls)
	{
		// Setting the flag alone is enough to make a pooled member count as taken.
		Wall->SetReallySpawn(true);
	}
	SeedFor(2, [](const TArray<int32>& Next) { return Kind(Next[0]) == EEnemyType::Wall; });
	Spawner->SelectRandomEnemySpawn(false, 0);
	// The twenty walls flagged above are all that is active, so the selection found no free
	// member, yet the gate still closes.
	EXPECT_EQ(ActiveMembers().Num(), 20);
	EXPECT_EQ(Gates(), TArray<bool>({false, true, true}));
}

TEST_F(SpawnerSelectionTest, LaneOutsideTheThreeSpawnsAtTheFirstArrowAndLeavesEveryGate)
{
	for (const int32 Lane : {3, -1, 7})
	{
		SCOPED_TRACE(Lane);
		// Gate 1 starts closed to show that the first arrow is used without asking its gate: the
		// wall comes in, and the gate is neither reopened nor closed anew.
		Spawner->bCanSpawn1 = false;
		SeedFor(2, [](const TArray<int32>& Next) { return Kind(Next[0]) == EEnemyType::Wall; });
		Spawner->SelectRandomEnemySpawn(false, Lane);
		const FActivation Made = TakeActivation();
		ASSERT_NE(Made.Member, nullptr);
		EXPECT_EQ(Made.Pool, EEnemyType::Wall);
		EXPECT_EQ(Made.Transform.GetLocation(), FPooledTestWorld::Lane0Spawn);
		EXPECT_EQ(Gates(), TArray<bool>({false, true, true}));
		EXPECT_TRUE(TookDraws(2));
	}
}

TEST_F(SpawnerSelectionTest, RandomLaneIsDrawnAfterKindAndColourAndTheMemberTakesTheArrowsWholeTransform)
{
	// The third draw is made to pick lane 2 while lane 0 is passed in, so a spawner that used the
	// argument would come in at the wrong arrow.
	SeedFor(3, [](const TArray<int32>& Next) { return Kind(Next[0]) == EEnemyType::Enemy && IndexOfThree(Next[2]) == 2; });
	Spawner->SelectRandomEnemySpawn(true, 0);
	const FActivation Made = TakeActivation();
	ASSERT_NE(Made.Member, nullptr);
	// The arrows are numbered from 1 and the lanes from 0, so SpawnPoint3 belongs to lane 2.
	const FTransform Arrow = Spawner->SpawnPoint3->GetComponentTransform();
	EXPECT_EQ(Arrow.GetLocation(), FPooledTestWorld::Lane2Spawn);
	ExpectVectorNear(Made.Transform.GetLocation(), FPooledTestWorld::Lane2Spawn, 1e-9);
	EXPECT_NEAR(Made.Transform.Rotator().Yaw, 90.0, 1e-9);
	ExpectVectorNear(Made.Transform.GetScale3D(), FVector(1.0, 2.0, 1.0), 1e-9);
	EXPECT_EQ(Cast<APooledMemberProbe>(Made.Member)->EnemyType, static_cast<EMaskType>(IndexOfThree(Draws[1])));
	EXPECT_TRUE(TookDraws(3));
}

TEST_F(SpawnerSelectionTest, ActivationSetsUpEachKindAsItNeeds)
{
	const FTransform Where(FRotator(0.0, 45.0, 0.0), FVector(10.0, -500.0, 0.0), FVector(1.0, 1.0, 1.0));
	for (AAIBase* Member : {Spawner->Enemies[0].Get(), Spawner->Walls[0].Get(), Spawner->Hearts[0].Get()})
	{
		// Both flags start in a state that activation could change, so the checks below show which
		// of them each kind touches.
		Member->SetActorEnableCollision(false);
		Member->SetActorHiddenInGame(true);
	}

	Spawner->SpawnPooledEnemy(Where, EMaskType::Pink, EEnemyType::Enemy);
	APooledMemberProbe* Enemy = Cast<APooledMemberProbe>(Spawner->Enemies[0]);
	EXPECT_TRUE(Enemy->GetReallySpawn());
	// Comparing the whole log also proves that the colour was set once and that nothing else was
	// logged.
	EXPECT_EQ(Enemy->EventLog, TArray<FString>({"SetMaskType 2"}));
	EXPECT_EQ(Enemy->EnemyType, EMaskType::Pink);
	EXPECT_EQ(Enemy->GetEnemyActionType(), EEnemyType::Enemy);
	EXPECT_TRUE(Enemy->GetActorEnableCollision());
	// Activation switches the collision on but leaves the hidden flag as it was.
	EXPECT_TRUE(Enemy->IsHidden());
	EXPECT_EQ(Enemy->GetActorLocation(), Where.GetLocation());
	EXPECT_NEAR(Enemy->GetActorRotation().Yaw, 45.0, 1e-9);
	EXPECT_FALSE(Enemy->MoveTimerHandle.IsValid());

	Spawner->SpawnPooledEnemy(Where, EMaskType::Pink, EEnemyType::Wall);
	APooledMemberProbe* Wall = Cast<APooledMemberProbe>(Spawner->Walls[0]);
	EXPECT_TRUE(Wall->GetReallySpawn());
	EXPECT_TRUE(Wall->EventLog.IsEmpty());
	EXPECT_EQ(Wall->EnemyType, EMaskType::Red) << "the colour reaches enemies only";
	EXPECT_EQ(Wall->GetEnemyActionType(), EEnemyType::Wall);
	EXPECT_FALSE(Wall->GetActorEnableCollision());
	EXPECT_TRUE(Wall->MoveTimerHandle.IsValid());
	EXPECT_EQ(Wall->TargetLocation, Where.GetLocation() + FPooledTestWorld::StepAlongY);

	Spawner->SpawnPooledEnemy(Where, EMaskType::Pink, EEnemyType::Heart);
	APooledMemberProbe* Heart = Cast<APooledMemberProbe>(Spawner->Hearts[0]);
	EXPECT_TRUE(Heart->GetReallySpawn());
	// Pink was passed in, but a heart ends up without a colour.
	EXPECT_EQ(Heart->EnemyType, EMaskType::None);
	EXPECT_EQ(Heart->GetEnemyActionType(), EEnemyType::Heart);
	EXPECT_FALSE(Heart->GetActorEnableCollision());
	EXPECT_FALSE(Heart->MoveTimerHandle.IsValid());

	// The next of each kind goes to the first free member.
	Spawner->SpawnPooledEnemy(Where, EMaskType::Red, EEnemyType::Enemy);
	EXPECT_TRUE(Spawner->Enemies[1]->GetReallySpawn());
	EXPECT_FALSE(Spawner->Enemies[2]->GetReallySpawn());
}

// A wall with a random lane is asked for, yet no lane is drawn and no gate closes: without a
// bridge the selection skips the lane rules altogether.
TEST_F(SpawnerSelectionTest, WithoutABridgeEverySelectionComesInAtTheWorldOrigin)
{
	Spawner->MoveBridgeRef = nullptr;
	SeedFor(2, [](const TArray<int32>& Next) { return Kind(Next[0]) == EEnemyType::Wall; });
	Spawner->SelectRandomEnemySpawn(true, 1);
	const FActivation Made = TakeActivation();
	ASSERT_NE(Made.Member, nullptr);
	EXPECT_EQ(Made.Pool, EEnemyType::Wall);
	EXPECT_EQ(Made.Transform.GetLocation(), FVector::ZeroVector);
	EXPECT_EQ(Made.Transform.GetRotation(), FQuat::Identity);
	EXPECT_EQ(Gates(), TArray<bool>({true, true, true}));
	EXPECT_TRUE(TookDraws(2)) << "no lane is drawn";
}


// The colour's lane is checked first, and a closed one is reopened and ends the selection.
// Otherwise a wall closes it, and the coin picks lane 0 or 2, which follows the same gate rule. A
// wall of colour 0 with coin 0 closes lane 0, meets it closed and reopens it, so all gates end
// open with nothing sent in.
TEST_F(SpawnerSelectionTest, PlankTakesTheColoursLaneFirstThenAnOuterLane)
{
	const FBiomeCase Cases[] = {
		{"closed colour lane ends it before the coin",
			[](const TArray<int32>& N) { return IndexOfThree(N[1]) == 1; }, {true, false, true}, nullptr, EEnemyType::Enemy,
			{true, true, true}, 2},
		{"enemy of colour 1 goes to lane 2",
			[](const TArray<int32>& N)
			{ return Kind(N[0]) == EEnemyType::Enemy && IndexOfThree(N[1]) == 1 && Coin(N[2]) == 1; },
			{true, true, true}, &FPooledTestWorld::Lane2Spawn, EEnemyType::Enemy, {true, true, true}, 3},
		{"wall of colour 2 goes to lane 0 and closes both lanes",
			[](const TArray<int32>& N)
			{ return Kind(N[0]) == EEnemyType::Wall && IndexOfThree(N[1]) == 2 && Coin(N[2]) == 0; },
			{true, true, true}, &FPooledTestWorld::Lane0Spawn, EEnemyType::Wall, {false, true, false}, 3},
		{"wall of colour 0 closes lane 0 and then finds it closed",
			[](const TArray<int32>& N)
			{ return Kind(N[0]) == EEnemyType::Wall && IndexOfThree(N[1]) == 0 && Coin(N[2]) == 0; },
			{true, true, true}, nullptr, EEnemyType::Wall, {true, true, true}, 3},
		{"heart to a closed outer lane reopens it",
			[](const TArray<int32>& N)
			{ return Kind(N[0]) == EEnemyType::Heart && IndexOfThree(N[1]) == 1 && Coin(N[2]) == 1; },
			{true, true, false}, nullptr, EEnemyType::Heart, {true, true, true}, 3},
	};
	Spawner->CurrentBiome = EBridgeType::Plank;
	for (const FBiomeCase& Case : Cases)
	{
		// The lane asked for plays no part: the colour decides.
		RunBiomeCase(Case, false, 1);
	}
}

// The drawn kind still decides whether the colour's gate closes, but the member comes from the
// enemy pool and enters at lane 1. There is no coin, so two draws are taken.
TEST_F(SpawnerSelectionTest, OneWayCitySendsOnlyEnemiesDownTheMiddle)
{
	const FBiomeCase Cases[] = {
		{"a drawn wall comes as an enemy and still closes the colour's lane",
			[](const TArray<int32>& N) { return Kind(N[0]) == EEnemyType::Wall && IndexOfThree(N[1]) == 2; },
			{true, true, true}, &FPooledTestWorld::Lane1Spawn, EEnemyType::Enemy, {true, true, false}, 2},
		{"the closed colour lane ends it",
			[](const TArray<int32>& N) { return Kind(N[0]) == EEnemyType::Enemy && IndexOfThree(N[1]) == 2; },
			{true, true, false}, nullptr, EEnemyType::Enemy, {true, true, true}, 2},
		{"a drawn heart comes as an enemy",
			[](const TArray<int32>& N) { return Kind(N[0]) == EEnemyType::Heart && IndexOfThree(N[1]) == 0; },
			{true, true, true}, &FPooledTestWorld::Lane1Spawn, EEnemyType::Enemy, {true, true, true}, 2},
	};
	Spawner->CurrentBiome = EBridgeType::City_OneWay;
	for (const FBiomeCase& Case : Cases)
	{
		// Nor does a random lane: none is drawn.
		RunBiomeCase(Case, true, 0);
	}
}

// An arrow that content cleared brings nothing in, and the gates still follow their rule.
TEST_F(SpawnerSelectionTest, ArrowsThatContentClearedBringNothingIn)
{
	struct FCase
	{
		FBiomeCase Selection;
		EBridgeType Biome;
		// A pointer to member lets each row name the arrow to clear. Its class is ASpawnerEnemy
		// because the arrows are declared there, even though the rows name them through the probe.
		TObjectPtr<UArrowComponent> ASpawnerEnemy::*Cleared;
		int32 Lane;
	};
	// The gates change as if the arrow were there. On the planks a wall of colour 1 with coin 1
	// closes lanes 1 and 2 although lane 2 has nothing to come in at.
	const FCase Cases[] = {
		{{"a wall for the middle lane still closes it",
			 [](const TArray<int32>& N) { return Kind(N[0]) == EEnemyType::Wall; }, {true, true, true}, nullptr,
			 EEnemyType::Wall, {true, false, true}, 2},
			EBridgeType::Normal, &ASpawnerProbe::SpawnPoint2, 1},
		{{"a lane outside the three has no first arrow to come in at",
			 [](const TArray<int32>& N) { return Kind(N[0]) == EEnemyType::Enemy; }, {true, true, true}, nullptr,
			 EEnemyType::Enemy, {true, true, true}, 2},
			EBridgeType::Normal, &ASpawnerProbe::SpawnPoint1, 3},
		{{"the planks' outer lane without its arrow",
			 [](const TArray<int32>& N)
			 { return Kind(N[0]) == EEnemyType::Wall && IndexOfThree(N[1]) == 1 && Coin(N[2]) == 1; },
			 {true, true, true}, nullptr, EEnemyType::Wall, {true, false, false}, 3},
			EBridgeType::Plank, &ASpawnerProbe::SpawnPoint3, 1},
		{{"the one way without its middle arrow",
			 [](const TArray<int32>& N) { return Kind(N[0]) == EEnemyType::Wall && IndexOfThree(N[1]) == 0; },
			 {true, true, true}, nullptr, EEnemyType::Enemy, {false, true, true}, 2},
			EBridgeType::City_OneWay, &ASpawnerProbe::SpawnPoint2, 1},
	};
	for (const FCase& Case : Cases)
	{
		const TObjectPtr<UArrowComponent> Arrow = Spawner->*Case.Cleared;
		Spawner->*Case.Cleared = nullptr;
		Spawner->CurrentBiome = Case.Biome;
		RunBiomeCase(Case.Selection, false, Case.Lane);
		// The next case needs the arrow back. An assertion that fails inside RunBiomeCase returns
		// from that helper only, so this line still runs.
		Spawner->*Case.Cleared = Arrow;
	}
}

TEST_F(SpawnerSelectionTest, EachBiomeComesInOnlyAtItsArrows)
{
	struct FCase
	{
		EBridgeType Biome;
		TArray<FVector> Arrows;
	};
	const FCase Cases[] = {
		{EBridgeType::Normal, {FPooledTestWorld::Lane0Spawn, FPooledTestWorld::Lane1Spawn, FPooledTestWorld::Lane2Spawn}},
		{EBridgeType::City, {FPooledTestWorld::Lane0Spawn, FPooledTestWorld::Lane1Spawn, FPooledTestWorld::Lane2Spawn}},
		{EBridgeType::None, {FPooledTestWorld::Lane0Spawn, FPooledTestWorld::Lane1Spawn, FPooledTestWorld::Lane2Spawn}},
		{EBridgeType::Plank, {FPooledTestWorld::Lane0Spawn, FPooledTestWorld::Lane2Spawn}},
		{EBridgeType::City_OneWay, {FPooledTestWorld::Lane1Spawn}},
	};
	// A fixed seed makes the run repeatable. It is set once, so each biome continues the sequence,
	// and the gates, where the previous one stopped.
	std::srand(2024);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int32>(Case.Biome));
		Spawner->CurrentBiome = Case.Biome;
		TArray<FVector> Seen;
		for (int32 Selection = 0; Selection < 300; ++Selection)
		{
			Spawner->SelectRandomEnemySpawn(true, 0);
			// A selection that merely reopens a lane brings no member and is passed over.
			if (const FActivation Made = TakeActivation(); Made.Member)
			{
				const FVector Location = Made.Transform.GetLocation();
				ASSERT_TRUE(Case.Arrows.Contains(Location)) << *Location.ToString();
				Seen.AddUnique(Location);
				EXPECT_TRUE(Case.Biome != EBridgeType::City_OneWay || Made.Pool == EEnemyType::Enemy);
			}
		}
		// Together with the check inside the loop this shows that every listed arrow was used and
		// no other.
		EXPECT_EQ(Seen.Num(), Case.Arrows.Num());
	}
}

// Runs through every draw from 0 to 32767, so the counts are exact: 24576 + 6553 + 1639 makes
// 32768. Thirds cannot split that evenly, and the middle one gets a draw less.
TEST_F(SpawnerSelectionTest, PicksSplitTheDrawsAsTheirSharesSay)
{
	int32 Kinds[3] = {};
	int32 Thirds[3] = {};
	int32 Coins[2] = {};
	for (int32 Draw = 0; Draw <= 32767; ++Draw)
	{
		++Kinds[static_cast<int32>(SpawnerDrawRules::KindFromDraw(Draw))];
		++Thirds[SpawnerDrawRules::IndexOfThreeFromDraw(Draw)];
		++Coins[SpawnerDrawRules::CoinFromDraw(Draw)];
	}
	EXPECT_EQ(TArray<int32>({Kinds[0], Kinds[1], Kinds[2]}), TArray<int32>({24576, 6553, 1639}));
	EXPECT_EQ(TArray<int32>({Thirds[0], Thirds[1], Thirds[2]}), TArray<int32>({10923, 10922, 10923}));
	EXPECT_EQ(TArray<int32>({Coins[0], Coins[1]}), TArray<int32>({16384, 16384}));
	// The boundaries between the kinds.
	EXPECT_EQ(SpawnerDrawRules::KindFromDraw(24575), EEnemyType::Enemy);
	EXPECT_EQ(SpawnerDrawRules::KindFromDraw(24576), EEnemyType::Wall);
	EXPECT_EQ(SpawnerDrawRules::KindFromDraw(31128), EEnemyType::Wall);
	EXPECT_EQ(SpawnerDrawRules::KindFromDraw(31129), EEnemyType::Heart);
}

// Over many seeded selections the kinds and the colours come out near their shares. Each count is
// binomial; the tolerance is five standard deviations, sqrt(N p (1 - p)), so a correct rule fails
// on no seed in practice while a share off by a few percent fails.
TEST_F(SpawnerSelectionTest, SelectionsComeOutNearTheirSharesOfKindsAndColours)
{
	// Without a bridge no gate can swallow a selection, so each one brings in a member and the
	// counts add up to Selections.
	Spawner->MoveBridgeRef = nullptr;
	constexpr int32 Selections = 6000;
	std::srand(77);
	int32 Kinds[3] = {};
	int32 Colours[3] = {};
	for (int32 Selection = 0; Selection < Selections; ++Selection)
	{
		Spawner->SelectRandomEnemySpawn(false, 0);
		const FActivation Made = TakeActivation();
		ASSERT_NE(Made.Member, nullptr);
		++Kinds[static_cast<int32>(Made.Pool)];
		if (Made.Pool == EEnemyType::Enemy)
		{
			// The colour serves as an index, which needs the three enemy colours to have the
			// values 0 to 2.
			++Colours[static_cast<int32>(Cast<APooledMemberProbe>(Made.Member)->EnemyType)];
		}
	}
	auto ExpectShare = [](int32 Count, int32 Total, double Share)
	{
		// For enemies, 6000 * 0.75 expects 4500, and five times the root of 1125 allows about 168
		// either way.
		const double Tolerance = 5.0 * std::sqrt(Total * Share * (1.0 - Share));
		EXPECT_NEAR(Count, Total * Share, Tolerance) << "share " << Share;
	};
	ExpectShare(Kinds[0], Selections, 0.75);
	ExpectShare(Kinds[1], Selections, 0.20);
	ExpectShare(Kinds[2], Selections, 0.05);
	for (const int32 Count : Colours)
	{
		// Colours are counted on enemies alone, so the total is the number of enemies that came
		// in, not Selections.
		ExpectShare(Count, Kinds[0], 1.0 / 3.0);
	}
}

// A lane is counted when it has both a due count and a counter. Neither array is lengthened, and a
// due count without a counter is still ramped.
TEST_F(SpawnerSelectionTest, ShortCountArraysCountOnlyTheLanesTheyHave)
{
	struct FCase
	{
		const char* What;
		TArray<int32> Temp;
		TArray<int32> Current;
		TArray<int32> TempAfter;
		TArray<int32> CurrentAfter;
	};
	// The clock has not moved in this test, so the ramp gives its starting values 9, 8 and 9.
	const TArray<int32> Ramped = RampedCounts(0.f);
	const FCase Cases[] = {
		{"two due counts", {6, 6}, {0, 0, 0}, {Ramped[0], Ramped[1]}, {1, 1, 0}},
		{"no due counts", {}, {0, 0, 0}, {}, {0, 0, 0}},
		{"one counter for three lanes", {6, 6, 6}, {4}, Ramped, {5}},
		{"no counters", {6, 6, 6}, {}, Ramped, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		Spawner->TempSpawnCount = Case.Temp;
		Spawner->CurrentSpawnCount = Case.Current;
		Spawner->OnRhythmAction(0.f);
		EXPECT_EQ(Spawner->TempSpawnCount, Case.TempAfter);
		EXPECT_EQ(Spawner->CurrentSpawnCount, Case.CurrentAfter);
		EXPECT_TRUE(ActiveMembers().IsEmpty());
	}
}

TEST_F(SpawnerSelectionTest, FourthLaneIsDueAndSpawnsAtTheFirstArrow)
{
	Spawner->TempSpawnCount = {3, 2, 1, 1};
	// The -5 keeps lane 2 from coming due; it would otherwise be the lowest due lane and take the
	// selection. Lane 3 goes from 0 to 1, meets its count of 1 and restarts.
	Spawner->CurrentSpawnCount = {0, 0, -5, 0};
	SeedFor(2, [](const TArray<int32>& Next) { return Kind(Next[0]) == EEnemyType::Enemy; });
	Spawner->OnRhythmAction(0.f);
	EXPECT_EQ(Spawner->CurrentSpawnCount, TArray<int32>({1, 1, -4, 0}));
	const FActivation Made = TakeActivation();
	ASSERT_NE(Made.Member, nullptr);
	EXPECT_EQ(Made.Transform.GetLocation(), FPooledTestWorld::Lane0Spawn);
}

TEST_F(SpawnerSelectionTest, MissingClassesAndEmptyPoolEntriesAreSkipped)
{
	struct FCase
	{
		const char* What;
		int32 NumClasses;
		bool bEmptyWallClass;
		int32 Requests;
		int32 Enemies;
		int32 Walls;
		int32 Hearts;
	};
	// The full pools are 20 enemies, 20 walls and 5 hearts. An empty wall class still makes its 20
	// requests, 45 in all, but adds no entries to the wall pool.
	const FCase Cases[] = {
		{"no classes", 0, false, 0, 0, 0, 0},
		{"two classes", 2, false, 40, 20, 20, 0},
		{"an empty wall class", 3, true, 45, 20, 0, 5},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FPooledTestWorld CaseWorld;
		ASpawnerProbe* CaseSpawner = CaseWorld.SpawnSpawner(
			[&Case](ASpawnerProbe& Content)
			{
				// Content is changed before the pools are filled, which is why the class list
				// decides the numbers checked below.
				Content.EnemyTypes.SetNum(Case.NumClasses);
				if (Case.bEmptyWallClass)
				{
					Content.EnemyTypes[1] = nullptr;
				}
			});
		EXPECT_EQ(CaseWorld.SpawnRequests.Num(), Case.Requests);
		EXPECT_EQ(CaseSpawner->Enemies.Num(), Case.Enemies);
		EXPECT_EQ(CaseSpawner->Walls.Num(), Case.Walls);
		EXPECT_EQ(CaseSpawner->Hearts.Num(), Case.Hearts);
		if (Case.bEmptyWallClass)
		{
			// Passed on as it is; content made nothing of it.
			EXPECT_EQ(CaseWorld.SpawnRequests[20].EnemyClass, nullptr);
		}
		// These calls have no expectation of their own; with empty pools among them, coming back
		// from each call is what is tested.
		for (const EEnemyType Kind : {EEnemyType::Enemy, EEnemyType::Wall, EEnemyType::Heart})
		{
			CaseSpawner->SpawnPooledEnemy(FTransform::Identity, EMaskType::Red, Kind);
		}
	}

	// The null entry goes in front, so the search must step over it and take the first real enemy,
	// now at index 1.
	Spawner->Enemies.Insert(nullptr, 0);
	Spawner->SpawnPooledEnemy(FTransform::Identity, EMaskType::Yellow, EEnemyType::Enemy);
	EXPECT_TRUE(Spawner->Enemies[1]->GetReallySpawn());
}
}
