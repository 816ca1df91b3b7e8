/*
 * Drives a bridge actor through a test world and checks how its two conveyors scroll: a row of
 * bridge segments and a row of background decor. Starting a step queues a target per actor, hides
 * a front actor that jumps to the far end and sets a looping timer. The timer's calls move the
 * actors; once they have arrived, the step ends, may rotate the list and starts the next one. Both
 * conveyors follow this path with their own list, targets and timer. Tests lay out the actors
 * first, start the bridge, then step frames or run until the targets or the front entry change.
 */
#include "Fixtures/BridgeProbe.h"
#include "Fixtures/BridgeSegment.h"
#include "Fixtures/BridgeTestWorld.h"

#include "Gameplay/GameManager.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "TimerManager.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Exact, as the conveyors' arrival test is.
testing::AssertionResult IsAt(const FVector& Actual, const FVector& Expected)
{
	if (Actual == Expected)
	{
		return testing::AssertionSuccess();
	}
	return testing::AssertionFailure() << "at " << *Actual.ToString() << ", expected " << *Expected.ToString();
}

testing::AssertionResult StandsAt(const AActor* Actor, const FVector& Expected)
{
	// Conveyor lists may hold empty entries, so a null actor becomes a readable failure here
	// instead of a crash on the location call below.
	if (!Actor)
	{
		return testing::AssertionFailure() << "no actor";
	}
	return IsAt(Actor->GetActorLocation(), Expected);
}

TArray<double> YsOf(const TArray<TObjectPtr<AActor>>& Actors)
{
	// Keeps the order of the list, so two snapshots can be compared entry by entry. Each entry is
	// dereferenced without a test: use it on lists that have no empty entries.
	TArray<double> Ys;
	for (const TObjectPtr<AActor>& Actor : Actors)
	{
		Ys.Add(Actor->GetActorLocation().Y);
	}
	return Ys;
}

class BridgeScrollingTest : public testing::Test
{
protected:
	// Declared before the reference on purpose: members are initialised in order of declaration,
	// and the bridge is fetched from this world.
	FBridgeTestWorld TestWorld;
	ABridgeProbe& Bridge = TestWorld.GetBridge();
};

TEST_F(BridgeScrollingTest, BeginPlaySwitchesTheTickOffAndTheBridgeStartsWithItsDefaults)
{
	// The class may tick while the actor's tick is switched off, so the two are checked apart.
	// Invalid timer handles show that neither conveyor has started yet.
	EXPECT_TRUE(Bridge.PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(Bridge.IsActorTickEnabled());
	EXPECT_EQ(Bridge.GetBridgeType(), EBridgeType::Normal);
	EXPECT_EQ(Bridge.NewBridgeType, EBridgeType::None);
	EXPECT_EQ(Bridge.MaxLoops, 2);
	EXPECT_EQ(Bridge.LoopIndex, 0);
	EXPECT_EQ(Bridge.LoopCount, 0);
	EXPECT_FALSE(Bridge.bChangeBiome);
	EXPECT_EQ(Bridge.GetGameManager(), nullptr);
	EXPECT_FALSE(Bridge.BridgeTimerHandle.IsValid());
	EXPECT_FALSE(Bridge.DecorTimerHandle.IsValid());
}

TEST_F(BridgeScrollingTest, CustomBeginPlayBindsTheBeatWhenItHasAGameManagerAndStartsBothConveyorsEitherWay)
{
	for (const bool bWithGameManager : {true, false})
	{
		SCOPED_TRACE(bWithGameManager);
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		// Spawned in both cases, so that the case without a manager can show that the bridge did
		// not bind to one that merely exists in the world.
		AGameManager* GameManager = CaseWorld.GetWorld().SpawnActor<AGameManager>();
		ASSERT_NE(GameManager, nullptr);
		if (bWithGameManager)
		{
			CaseBridge.SetGameManager(GameManager);
		}
		EXPECT_EQ(CaseBridge.GetGameManager(), bWithGameManager ? GameManager : nullptr);
		CaseWorld.LaySegments(2, 500.0);
		// One entry is enough to start the decor conveyor. At 2000 it is below the jump point of
		// 2900, so it moves forward and the check after the frame can look for a larger Y.
		CaseBridge.BackGroundDecorMeshes = {CaseWorld.SpawnSegment(FVector(0.0, 2000.0, 0.0))};

		CaseBridge.CustomBeginPlay();
		CaseBridge.CustomBeginPlay();

		// No test for an earlier binding: each start binds once more.
		EXPECT_EQ(GameManager->OnHeartBeat.NumBindings(), bWithGameManager ? 2 : 0);
		EXPECT_EQ(GameManager->OnHeartBeat.Contains(&CaseBridge, FName("OnRhythmAction")), bWithGameManager);
		EXPECT_TRUE(CaseBridge.BridgeTimerHandle.IsValid());
		EXPECT_TRUE(CaseBridge.DecorTimerHandle.IsValid());

		// The beat moves nothing: the bridge scrolls on its own timers.
		GameManager->OnHeartBeat.BroadcastDynamicMulticast(0.f);
		EXPECT_TRUE(StandsAt(CaseBridge.StaticMeshes[0], FVector(0.0, 500.0, 0.0)));
		// A single frame is enough, because the first call of a new timer is due at the next
		// update rather than a full period later.
		CaseWorld.StepFrames(1);
		EXPECT_GT(CaseBridge.StaticMeshes[0]->GetActorLocation().Y, 500.0);
		EXPECT_GT(CaseBridge.BackGroundDecorMeshes[0]->GetActorLocation().Y, 2000.0);
	}
}

// What content sees of the bridge: which members it may edit, which it may only watch, which
// delegates it may bind, and which functions it may call.
TEST_F(BridgeScrollingTest, ContentSeesTheMembersAndFunctionsItIsGiven)
{
	// The two sets differ in more than one flag: a member that content may only watch still
	// carries the edit flag, and it is the const and read-only flags beside it that lock it. The
	// checks below therefore compare whole flag sets instead of testing single bits.
	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	struct FPropertyCase
	{
		const TCHAR* Name;
		EPropertyFlags Flags;
		EPropertyAccess Access;
	};
	const FPropertyCase Properties[] = {
		{"NewDecorLocations", Visible, EPropertyAccess::Protected},
		{"LoopIndex", Visible, EPropertyAccess::Protected},
		{"MaxLoops", Editable, EPropertyAccess::Protected},
		{"bChangeBiome", Editable, EPropertyAccess::Protected},
		{"BridgeType", Editable, EPropertyAccess::Protected},
		{"NewBridgeType", Visible, EPropertyAccess::Protected},
		{"GameManagerRef", Editable, EPropertyAccess::Protected},
		{"MeshPlankNormalStartRef", Editable, EPropertyAccess::Protected},
		{"MeshNormalCityStartRef", Editable, EPropertyAccess::Protected},
		{"MeshCityCityOneWayStartRef", Editable, EPropertyAccess::Protected},
		{"MeshCityPlankStartRef", Editable, EPropertyAccess::Protected},
		{"MeshPlankRef", Editable, EPropertyAccess::Protected},
		{"MeshNormalRef", Editable, EPropertyAccess::Protected},
		{"MeshCityRef", Editable, EPropertyAccess::Protected},
		{"MeshCityOneWayRef", Editable, EPropertyAccess::Protected},
		{"StaticMeshes", Editable, EPropertyAccess::Protected},
		{"BackGroundDecorMeshes", Editable, EPropertyAccess::Protected},
		{"ForeGroundDecorMeshes", Editable, EPropertyAccess::Protected},
		{"OnBiomeChange", CPF_BlueprintAssignable, EPropertyAccess::Public},
		{"OnBiomeChangeSpawn", CPF_BlueprintAssignable, EPropertyAccess::Public},
	};
	const UClass* Class = AMoveBridge::StaticClass();
	EXPECT_EQ(Class->GetConfigName(), FName("Engine"));
	const auto& Own = Class->GetOwnProperties();
	// Has to stop the test on a mismatch, since the loop uses one index for both lists. It also
	// makes the table's order binding: a member moved within the class fails here even if its
	// flags are unchanged.
	ASSERT_EQ(Own.size(), std::size(Properties));
	for (size_t Index = 0; Index < Own.size(); ++Index)
	{
		SCOPED_TRACE(Properties[Index].Name);
		EXPECT_EQ(Own[Index]->GetFName(), FName(Properties[Index].Name));
		EXPECT_EQ(Own[Index]->GetPropertyFlags(), Properties[Index].Flags);
		EXPECT_EQ(Own[Index]->GetAccess(), Properties[Index].Access);
	}

	struct FFunctionCase
	{
		const TCHAR* Name;
		EFunctionFlags Access;
	};
	const FFunctionCase Functions[] = {
		{"ChangeBridgeMesh", FUNC_Protected},
		{"CustomBeginPlay", FUNC_Public},
		{"GetBridgeType", FUNC_Public},
		{"GetGameManager", FUNC_Public},
		{"MoveBridgeMeshes", FUNC_Protected},
		{"MoveDecorBridgeMeshes", FUNC_Protected},
		{"OnRhythmAction", FUNC_Public},
		{"SetGameManager", FUNC_Public},
		{"TickDecorMoveBridge", FUNC_Protected},
		{"TickMoveBridge", FUNC_Protected},
	};
	// The functions are looked up by name, so their order is free. The count is what catches a
	// function that was added to the class but not to the table.
	EXPECT_EQ(Class->GetOwnFunctions().size(), std::size(Functions));
	for (const FFunctionCase& Case : Functions)
	{
		SCOPED_TRACE(Case.Name);
		const UFunction* Function = Class->FindOwnFunction(FName(Case.Name));
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable));
		EXPECT_TRUE(Function->HasAnyFunctionFlags(Case.Access));
		// Holds for the two getters as well: they are plain callable functions, neither pure nor
		// const, so content calls them as steps of a script.
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure | FUNC_Const | FUNC_BlueprintEvent));
	}
}

// Every start of a step, from the run's start, from a script or at the end of the last step, sets
// the conveyor's timer anew: bound to the bridge, looping every 0.01 s, first call at the next update.
TEST_F(BridgeScrollingTest, EachStepStartsALoopingTimerOfAHundredthOfASecondDueAtTheNextUpdate)
{
	// The front starts at 500 and steps to 600, far from both ends. Its steps therefore end
	// without a rotation, which is why the segments are later awaited by a change of targets and
	// the decor, whose front goes to the tail at each step's end, by a change of its front.
	TestWorld.LaySegments(3, 500.0);
	Bridge.BackGroundDecorMeshes = {
		TestWorld.SpawnSegment(FVector(0.0, 2000.0, 0.0)), TestWorld.SpawnSegment(FVector(0.0, 1900.0, 0.0))};
	FTimerManager& Timers = TestWorld.GetWorld().WorldTimerManagerAccessor();
	// A fatal assertion leaves just this lambda, not the test, and needs the lambda to return
	// void. A remaining time of zero is the mark of a timer that was set but has not been called
	// yet.
	const auto ExpectFreshTimer = [&Timers, this](const FTimerHandle& Handle)
	{
		const FTimerData* Timer = Timers.FindTimerByHandle(Handle);
		ASSERT_NE(Timer, nullptr);
		EXPECT_EQ(Timer->Rate, 0.01f);
		EXPECT_TRUE(Timer->bLoop);
		EXPECT_EQ(Timer->Object.Get(), &Bridge);
		EXPECT_EQ(Timers.GetTimerRemaining(Handle), 0.f);
	};

	Bridge.CustomBeginPlay();
	ExpectFreshTimer(Bridge.BridgeTimerHandle);
	ExpectFreshTimer(Bridge.DecorTimerHandle);

	// Lets the timer run until it has time left on it. Without this, a restart that left the old
	// timer in place could pass for a fresh one.
	TestWorld.StepFrames(5);
	const FTimerHandle Running = Bridge.BridgeTimerHandle;
	EXPECT_GT(Timers.GetTimerRemaining(Running), 0.f);
	Bridge.MoveBridgeMeshes();
	Bridge.MoveDecorBridgeMeshes();
	// A restart replaces the timer instead of adding a second one. If the old one lived on, the
	// segments would be moved twice per period.
	EXPECT_NE(Bridge.BridgeTimerHandle, Running);
	EXPECT_EQ(Timers.FindTimerByHandle(Running), nullptr);
	ExpectFreshTimer(Bridge.BridgeTimerHandle);
	ExpectFreshTimer(Bridge.DecorTimerHandle);

	ASSERT_TRUE(TestWorld.RunUntilSegmentTargetsChange());
	ExpectFreshTimer(Bridge.BridgeTimerHandle);
	ASSERT_TRUE(TestWorld.RunUntilFrontChanges(Bridge.BackGroundDecorMeshes));
	ExpectFreshTimer(Bridge.DecorTimerHandle);
}

// Each timer call moves by the frame's delta times the speed, not by the timer's 0.01 s. Frames
// of 1/32 s hold four calls of the conveyors' timers set between frames (due at 0, 0.01, 0.02 and
// 0.03 s), each moving 6.25 units at 200 and 4.6875 at 150; at the rate they would move 2 and 1.5.
TEST_F(BridgeScrollingTest, EachCallStepsByTheFrameDeltaNotByTheTimersRate)
{
	// A power of two, so each move and each sum is exact and the positions can be compared without
	// a tolerance. Four calls add 4 * 6.25 = 25 to the segments (500 to 525) and 4 * 4.6875 =
	// 18.75 to the decor (2000 to 2018.75).
	constexpr float FrameSeconds = 1.f / 32.f;
	TestWorld.LaySegments(2, 500.0);
	Bridge.BackGroundDecorMeshes = {
		TestWorld.SpawnSegment(FVector(0.0, 2000.0, 0.0)), TestWorld.SpawnSegment(FVector(0.0, 1900.0, 0.0))};
	Bridge.CustomBeginPlay();

	TestWorld.GetWorld().StepFrame(FrameSeconds);

	EXPECT_TRUE(StandsAt(Bridge.StaticMeshes[0], FVector(0.0, 525.0, 0.0)));
	EXPECT_TRUE(StandsAt(Bridge.StaticMeshes[1], FVector(0.0, 425.0, 0.0)));
	EXPECT_TRUE(StandsAt(Bridge.BackGroundDecorMeshes[0], FVector(0.0, 2018.75, 0.0)));
	EXPECT_TRUE(StandsAt(Bridge.BackGroundDecorMeshes[1], FVector(0.0, 1918.75, 0.0)));
}

TEST_F(BridgeScrollingTest, StandardLayoutSendsTheFrontSegmentBackEveryStepAndKeepsTheSpacing)
{
	// X and Z are set away from zero to show that a jump to the far end changes Y alone.
	constexpr double X = 50.0;
	constexpr double Z = -10.0;
	// The row closes on itself at this count: the front jumps from 1000 to 1000 - 3400 = -2400,
	// which is also the place of the last entry, 1000 - 100 * 34. That makes 35 segments, with the
	// same set of places filled after each step.
	const int32 Count = FBridgeTestWorld::StandardSegmentCount;
	TestWorld.LaySegments(Count, FBridgeTestWorld::StandardFrontY, X, Z);
	Bridge.CustomBeginPlay();

	// More steps than segments: every segment goes round at least once.
	for (int32 Step = 1; Step <= Count + 5; ++Step)
	{
		SCOPED_TRACE(Step);
		// A copy, because the bridge rotates its list in place when the step ends.
		const TArray<TObjectPtr<AActor>> Before = Bridge.StaticMeshes;
		ASSERT_TRUE(TestWorld.RunUntilFrontChanges(Bridge.StaticMeshes));

		ASSERT_EQ(Bridge.StaticMeshes.Num(), Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The list has moved up by one entry; for the last index the modulo gives 0, the old
			// front.
			EXPECT_EQ(Bridge.StaticMeshes[Index], Before[(Index + 1) % Count]) << Index;
			EXPECT_TRUE(StandsAt(Bridge.StaticMeshes[Index], FVector(X, 1000.0 - 100.0 * Index, Z))) << Index;
		}
		// The segment that crossed the bridge shows again at the far end; the next one hides as
		// its own jump begins.
		EXPECT_FALSE(Bridge.StaticMeshes.Last()->IsHidden());
		EXPECT_TRUE(Bridge.StaticMeshes[0]->IsHidden());
		// The index goes up by one with each wrap-around and is back at 0 after a full round: step
		// 35 gives 0, step 36 gives 1.
		EXPECT_EQ(Bridge.LoopIndex, Step % Count);
	}
}

TEST_F(BridgeScrollingTest, OneSegmentShortOfTheStandardLayoutRunsA200GapAlongTheBridge)
{
	// With 34 segments the row ends at -2300. The first step sends the front to -2400 while the
	// last one moves up to -2200, which leaves 200 between them.
	TestWorld.LaySegments(FBridgeTestWorld::StandardSegmentCount - 1, FBridgeTestWorld::StandardFrontY);
	Bridge.CustomBeginPlay();

	for (int32 Step = 1; Step <= 10; ++Step)
	{
		SCOPED_TRACE(Step);
		ASSERT_TRUE(TestWorld.RunUntilFrontChanges(Bridge.StaticMeshes));
		TArray<double> Ys = YsOf(Bridge.StaticMeshes);
		// The list runs from the front down, so it is sorted upwards to make each difference
		// positive and to have the lower Y of a pair name the place of the gap.
		std::sort(Ys.begin(), Ys.end());
		TArray<double> GapStarts;
		for (int32 Index = 0; Index + 1 < Ys.Num(); ++Index)
		{
			const double Gap = Ys[Index + 1] - Ys[Index];
			if (Gap != 100.0)
			{
				EXPECT_EQ(Gap, 200.0) << "behind Y = " << Ys[Index];
				GapStarts.Add(Ys[Index]);
			}
		}
		// The gap opens behind the segment just sent back and moves up one step at a time.
		EXPECT_EQ(GapStarts, (TArray<double>{-2400.0 + 100.0 * (Step - 1)}));
	}
}

TEST_F(BridgeScrollingTest, FrontSegmentJumpsFromExactly1000AndStepsFromJustBelow)
{
	struct FCase
	{
		double FrontY;
		double TargetY;
		bool bHidden;
	};
	const FCase Cases[] = {
		{1000.0, -2400.0, true},
		{999.0, 1099.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.FrontY);
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		// The front is added first and the row is appended behind it, starting at 900. Its own X
		// and Z (5 and 7) tell its target apart from those of the others, whose targets start at
		// 1000 for index 1.
		CaseBridge.StaticMeshes.Add(CaseWorld.SpawnSegment(FVector(5.0, Case.FrontY, 7.0)));
		CaseWorld.LaySegments(FBridgeTestWorld::StandardSegmentCount - 1, 900.0);

		CaseBridge.CustomBeginPlay();

		// Read before a frame has passed: the targets are queued and the front is hidden by the
		// start itself, not by the first timer call.
		const TArray<FVector>& Targets = CaseBridge.NewBridgeLocations;
		ASSERT_EQ(Targets.Num(), FBridgeTestWorld::StandardSegmentCount);
		EXPECT_TRUE(IsAt(Targets[0], FVector(5.0, Case.TargetY, 7.0)));
		for (int32 Index = 1; Index < Targets.Num(); ++Index)
		{
			EXPECT_TRUE(IsAt(Targets[Index], FVector(0.0, 1000.0 - 100.0 * (Index - 1), 0.0))) << Index;
		}
		EXPECT_EQ(CaseBridge.StaticMeshes[0]->IsHidden(), Case.bHidden);
		EXPECT_TRUE(CaseBridge.BridgeTimerHandle.IsValid());
	}
}

TEST_F(BridgeScrollingTest, FrontSegmentJustBelow1000StepsWithTheOthersThenJumpsAtTheNextStep)
{
	// One unit short of the jump point. The front steps to 1099 with the rest, and only the next
	// step finds it past 1000.
	Bridge.StaticMeshes.Add(TestWorld.SpawnSegment(FVector(0.0, 999.0, 0.0)));
	TestWorld.LaySegments(FBridgeTestWorld::StandardSegmentCount - 1, 900.0);
	const AActor* Front = Bridge.StaticMeshes[0];
	Bridge.CustomBeginPlay();

	ASSERT_TRUE(TestWorld.RunUntilSegmentTargetsChange());

	// 1099 is short of the far end, so the step ended without a wrap-around.
	EXPECT_EQ(Bridge.StaticMeshes[0], Front);
	EXPECT_TRUE(StandsAt(Front, FVector(0.0, 1099.0, 0.0)));
	EXPECT_EQ(Bridge.LoopIndex, 0);
	// The jump is a fixed 3400 from wherever the front stands, not a move to a fixed place: 1099
	// gives -2301 here instead of -2400.
	EXPECT_TRUE(IsAt(Bridge.NewBridgeLocations[0], FVector(0.0, 1099.0 - 3400.0, 0.0)));
	EXPECT_TRUE(Front->IsHidden());
}

TEST_F(BridgeScrollingTest, StepEndsWithAWrapAroundOnlyWhenTheFrontIsWithinOneUnitOfTheFarEnd)
{
	struct FCase
	{
		double EndY;
		bool bWrapsAround;
	};
	const FCase Cases[] = {
		{-2400.0, true},
		{-2399.0, true},
		{-2398.9, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.EndY);
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		// The front jumps 3400 back, onto EndY; the other segment steps from 900 to 1000.
		AActor* Front = CaseWorld.SpawnSegment(FVector(0.0, Case.EndY + 3400.0, 0.0));
		AActor* Second = CaseWorld.SpawnSegment(FVector(0.0, 900.0, 0.0));
		CaseBridge.StaticMeshes = {Front, Second};
		CaseBridge.CustomBeginPlay();
		// Copied because the next step replaces the targets. The arrival is checked against this
		// copy rather than EndY, since adding and taking away 3400 need not give back -2398.9
		// exactly.
		const TArray<FVector> FirstTargets = CaseBridge.NewBridgeLocations;

		ASSERT_TRUE(CaseWorld.RunUntilSegmentTargetsChange());

		EXPECT_TRUE(StandsAt(Front, FirstTargets[0]));
		const TArray<TObjectPtr<AActor>> Expected =
			Case.bWrapsAround ? TArray<TObjectPtr<AActor>>{Second, Front} : TArray<TObjectPtr<AActor>>{Front, Second};
		EXPECT_EQ(CaseBridge.StaticMeshes, Expected);
		// The wrap-around is what shows the front again, so a front that lands too far from the
		// end stays hidden at the head of the list.
		EXPECT_EQ(Front->IsHidden(), !Case.bWrapsAround);
		EXPECT_EQ(CaseBridge.LoopIndex, Case.bWrapsAround ? 1 : 0);
	}
}

TEST_F(BridgeScrollingTest, DecorFrontJumpsFrom2900OrStepsAndAlwaysGoesToTheTailWithTheBiomeMesh)
{
	struct FCase
	{
		double FrontY;
		double EndY;
		bool bHiddenDuringStep;
	};
	// The decor has a jump point and a distance of its own: 2900 - 5950 = -3050, while 2899 just
	// steps to 2999.
	const FCase Cases[] = {
		{2900.0, 2900.0 - 5950.0, true},
		{2899.0, 2999.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.FrontY);
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		CaseBridge.BridgeType = EBridgeType::City;
		CaseBridge.ForeGroundDecorMeshes = CaseWorld.NewMeshes(4);
		AActor* Front = CaseWorld.SpawnSegment(FVector(1.0, Case.FrontY, 2.0));
		AActor* Middle = CaseWorld.SpawnSegment(FVector(0.0, 2000.0, 0.0));
		AActor* Last = CaseWorld.SpawnSegment(FVector(0.0, 1000.0, 0.0));
		CaseBridge.BackGroundDecorMeshes = {Front, Middle, Last};

		CaseBridge.CustomBeginPlay();
		ASSERT_EQ(CaseBridge.NewDecorLocations.Num(), 3);
		EXPECT_TRUE(IsAt(CaseBridge.NewDecorLocations[0], FVector(1.0, Case.EndY, 2.0)));
		EXPECT_EQ(Front->IsHidden(), Case.bHiddenDuringStep);

		ASSERT_TRUE(CaseWorld.RunUntilFrontChanges(CaseBridge.BackGroundDecorMeshes));
		// Unlike a segment, the decor front goes to the tail even after an ordinary step, so the
		// second case ends in the same order although it landed at 2999.
		EXPECT_EQ(CaseBridge.BackGroundDecorMeshes, (TArray<TObjectPtr<AActor>>{Middle, Last, Front}));
		EXPECT_TRUE(StandsAt(Front, FVector(1.0, Case.EndY, 2.0)));
		EXPECT_TRUE(StandsAt(Middle, FVector(0.0, 2100.0, 0.0)));
		EXPECT_TRUE(StandsAt(Last, FVector(0.0, 1100.0, 0.0)));
		EXPECT_FALSE(Front->IsHidden());
		// The biome's enum value is the index into the mesh list. Only the entry sent to the tail
		// takes the mesh; the middle one still has none.
		EXPECT_EQ(FBridgeTestWorld::MeshOf(Front), CaseBridge.ForeGroundDecorMeshes[static_cast<int32>(EBridgeType::City)].Get());
		EXPECT_EQ(FBridgeTestWorld::MeshOf(Middle), nullptr);
	}
}

TEST_F(BridgeScrollingTest, DecorTakesTheMeshOfTheBiomeCurrentAtTheEndOfEachStep)
{
	Bridge.ForeGroundDecorMeshes = TestWorld.NewMeshes(4);
	AActor* First = TestWorld.SpawnSegment(FVector(0.0, 2000.0, 0.0));
	AActor* Second = TestWorld.SpawnSegment(FVector(0.0, 1900.0, 0.0));
	Bridge.BackGroundDecorMeshes = {First, Second};
	Bridge.CustomBeginPlay();

	ASSERT_TRUE(TestWorld.RunUntilFrontChanges(Bridge.BackGroundDecorMeshes));
	EXPECT_EQ(FBridgeTestWorld::MeshOf(First), Bridge.ForeGroundDecorMeshes[static_cast<int32>(EBridgeType::Normal)].Get());

	// The second step is already running at this point, since it began as the first one ended.
	// That Second still gets the new biome's mesh shows that the biome is read at the end of the
	// step.
	Bridge.BridgeType = EBridgeType::City_OneWay;
	ASSERT_TRUE(TestWorld.RunUntilFrontChanges(Bridge.BackGroundDecorMeshes));
	EXPECT_EQ(FBridgeTestWorld::MeshOf(Second), Bridge.ForeGroundDecorMeshes[static_cast<int32>(EBridgeType::City_OneWay)].Get());
}

TEST_F(BridgeScrollingTest, EndingAStepFromOutsideStopsTheSegmentsUntilTheNextStepStarts)
{
	TestWorld.LaySegments(FBridgeTestWorld::StandardSegmentCount, FBridgeTestWorld::StandardFrontY);
	Bridge.CustomBeginPlay();
	TestWorld.StepFrames(3);

	// Called in mid-step: it drops the targets and the timer and leaves the actors where they are,
	// without starting the next step.
	Bridge.ChangeBridgeMesh();
	EXPECT_TRUE(Bridge.NewBridgeLocations.IsEmpty());
	EXPECT_FALSE(Bridge.BridgeTimerHandle.IsValid());
	const TArray<double> Stopped = YsOf(Bridge.StaticMeshes);
	TestWorld.StepFrames(10);
	EXPECT_EQ(YsOf(Bridge.StaticMeshes), Stopped);

	Bridge.MoveBridgeMeshes();
	TestWorld.StepFrames(1);
	EXPECT_NE(YsOf(Bridge.StaticMeshes), Stopped);
}

TEST_F(BridgeScrollingTest, StartingAStepAgainQueuesTargetsTheStepNeverUsesAndItsEndDropsThem)
{
	TestWorld.LaySegments(3, 500.0);
	Bridge.MoveBridgeMeshes();
	TestWorld.StepFrames(5);
	// The second start reads the places reached so far and appends three more targets behind the
	// first three. Entries go by index, so the actors still head for 600, 500 and 400.
	Bridge.MoveBridgeMeshes();
	ASSERT_EQ(Bridge.NewBridgeLocations.Num(), 6);

	ASSERT_TRUE(TestWorld.RunUntilSegmentTargetsChange());
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_TRUE(StandsAt(Bridge.StaticMeshes[Index], FVector(0.0, 600.0 - 100.0 * Index, 0.0))) << Index;
	}
	// Three and not six or nine: the end of the step emptied the whole queue before the next step
	// added its own targets.
	EXPECT_EQ(Bridge.NewBridgeLocations.Num(), 3);
}

TEST_F(BridgeScrollingTest, ConveyorsWithNothingAtTheirFrontMoveNothing)
{
	struct FCase
	{
		const char* Name;
		bool bWithActorsBehindAnEmptyFront;
	};
	const FCase Cases[] = {
		{"empty lists", false},
		{"empty entry 0", true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		TArray<AActor*> Behind;
		if (Case.bWithActorsBehindAnEmptyFront)
		{
			Behind = {CaseWorld.SpawnSegment(FVector(0.0, 900.0, 0.0)), CaseWorld.SpawnSegment(FVector(0.0, 2800.0, 0.0))};
			CaseBridge.StaticMeshes = {nullptr, Behind[0]};
			CaseBridge.BackGroundDecorMeshes = {nullptr, Behind[1]};
		}
		// Meshes are supplied so that an entry without a mesh at the end means that no step
		// finished, not that there was nothing to hand out.
		CaseBridge.ForeGroundDecorMeshes = CaseWorld.NewMeshes(4);

		CaseBridge.CustomBeginPlay();
		CaseWorld.StepFrames(30);
		// Content scripts may call the step functions at any time.
		CaseBridge.TickMoveBridge();
		CaseBridge.ChangeBridgeMesh();
		CaseBridge.TickDecorMoveBridge();

		EXPECT_TRUE(CaseBridge.NewBridgeLocations.IsEmpty());
		EXPECT_TRUE(CaseBridge.NewDecorLocations.IsEmpty());
		EXPECT_FALSE(CaseBridge.BridgeTimerHandle.IsValid());
		EXPECT_FALSE(CaseBridge.DecorTimerHandle.IsValid());
		EXPECT_EQ(CaseBridge.LoopIndex, 0);
		// For the empty lists there is nothing to go through here. For an empty entry 0, the
		// actors behind it prove that one empty front holds up the whole list.
		for (const AActor* Actor : Behind)
		{
			EXPECT_FALSE(Actor->IsHidden());
			EXPECT_EQ(FBridgeTestWorld::MeshOf(Actor), nullptr);
		}
		if (Case.bWithActorsBehindAnEmptyFront)
		{
			EXPECT_TRUE(StandsAt(Behind[0], FVector(0.0, 900.0, 0.0)));
			EXPECT_TRUE(StandsAt(Behind[1], FVector(0.0, 2800.0, 0.0)));
		}
	}
}

enum class EStuckEntry : uint8
{
	Segment,
	Empty,
	WithoutRoot,
};

struct FStuckEntry
{
	// StartY is used for segments alone, and EndY is not looked at for an empty entry, which has
	// no actor to ask.
	EStuckEntry Kind;
	double StartY = 0.0;
	// Where it stands once nothing moves any more: an actor without a root reads as at the origin.
	double EndY = 0.0;
};

struct FStuckStepCase
{
	const char* Name;
	bool bDecor;
	TArray<FStuckEntry> Entries;
	// Y of the targets that the start queues, in order. An empty entry adds none, so this list can
	// be shorter than the entries.
	TArray<double> TargetYs;
};

// Content errors that stop a conveyor for good: the step never ends, so nothing wraps around,
// shows, hides or takes a mesh, and the step's targets stay as they were.
TEST_F(BridgeScrollingTest, EmptyEntryBehindTheFrontOrAnActorWithoutARootStopsItsConveyorMidStep)
{
	// In the decor row with an empty entry, 1900 is entry 2 but the third target is 1700, so it
	// moves back, and entry 3 at 1600 finds no target. An actor without a root reads as 0 and gets
	// 100 as its target, which it can't reach, so the step goes on waiting for it.
	const FStuckStepCase Cases[] = {
		// The empty entry gets no target, so the entry after it takes the next one's (500 -> 200
		// here, moving back) and the last entry none.
		{"segments with an empty entry", false,
			{{EStuckEntry::Segment, 500.0, 600.0}, {EStuckEntry::Empty}, {EStuckEntry::Segment, 400.0, 200.0},
				{EStuckEntry::Segment, 100.0, 100.0}},
			{600.0, 500.0, 200.0}},
		{"segments with an actor without a root", false,
			{{EStuckEntry::Segment, 500.0, 600.0}, {EStuckEntry::WithoutRoot}, {EStuckEntry::Segment, 300.0, 400.0}},
			{600.0, 100.0, 400.0}},
		{"decor with an empty entry", true,
			{{EStuckEntry::Segment, 2000.0, 2100.0}, {EStuckEntry::Empty}, {EStuckEntry::Segment, 1900.0, 1700.0},
				{EStuckEntry::Segment, 1600.0, 1600.0}},
			{2100.0, 2000.0, 1700.0}},
		{"decor with an actor without a root", true,
			{{EStuckEntry::Segment, 2000.0, 2100.0}, {EStuckEntry::WithoutRoot}, {EStuckEntry::Segment, 1800.0, 1900.0}},
			{2100.0, 100.0, 1900.0}},
	};
	for (const FStuckStepCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		CaseBridge.ForeGroundDecorMeshes = CaseWorld.NewMeshes(4);
		TArray<TObjectPtr<AActor>> Entries;
		for (const FStuckEntry& Entry : Case.Entries)
		{
			switch (Entry.Kind)
			{
			case EStuckEntry::Segment:
				Entries.Add(CaseWorld.SpawnSegment(FVector(0.0, Entry.StartY, 0.0)));
				break;
			case EStuckEntry::Empty:
				Entries.Add(nullptr);
				break;
			case EStuckEntry::WithoutRoot:
				Entries.Add(CaseWorld.GetWorld().SpawnActor<AActor>());
				break;
			}
		}
		// References to the bridge's own members, so the checks below see their current state in
		// each round. One body can then serve both conveyors.
		TArray<TObjectPtr<AActor>>& List = Case.bDecor ? CaseBridge.BackGroundDecorMeshes : CaseBridge.StaticMeshes;
		const TArray<FVector>& Targets = Case.bDecor ? CaseBridge.NewDecorLocations : CaseBridge.NewBridgeLocations;
		const FTimerHandle& Handle = Case.bDecor ? CaseBridge.DecorTimerHandle : CaseBridge.BridgeTimerHandle;
		List = Entries;
		CaseBridge.CustomBeginPlay();
		// A copy of the handle. If a step had ended and a new one begun, the bridge's handle would
		// differ from it.
		const FTimerHandle StepTimer = Handle;

		// Long enough for every actor that can arrive to do so, and then some.
		CaseWorld.StepFrames(FBridgeTestWorld::MaxFramesPerStep);
		// Checked twice, a while apart, to tell a conveyor that has stopped for good from one that
		// is merely slow.
		for (int32 Round = 0; Round < 2; ++Round)
		{
			SCOPED_TRACE(Round == 0 ? "once the movers arrived" : "a second later");
			EXPECT_EQ(List, Entries);
			TArray<double> TargetYs;
			for (const FVector& Target : Targets)
			{
				TargetYs.Add(Target.Y);
			}
			EXPECT_EQ(TargetYs, Case.TargetYs);
			EXPECT_EQ(Handle, StepTimer);
			EXPECT_TRUE(CaseWorld.GetWorld().WorldTimerManagerAccessor().TimerExists(Handle));
			EXPECT_EQ(CaseBridge.LoopIndex, 0);
			for (int32 Index = 0; Index < Entries.Num(); ++Index)
			{
				const FStuckEntry& Entry = Case.Entries[Index];
				if (Entry.Kind == EStuckEntry::Empty)
				{
					continue;
				}
				EXPECT_TRUE(StandsAt(Entries[Index], FVector(0.0, Entry.EndY, 0.0))) << Index;
				// No entry starts at or past its conveyor's jump point, so none was hidden at the
				// start either.
				EXPECT_FALSE(Entries[Index]->IsHidden()) << Index;
				if (Entry.Kind == EStuckEntry::Segment)
				{
					EXPECT_EQ(FBridgeTestWorld::MeshOf(Entries[Index]), nullptr) << Index;
				}
			}
			CaseWorld.StepFrames(60);
		}
	}
}

TEST_F(BridgeScrollingTest, DecorOfABiomeWithoutADecorMeshKeepsItsMeshAndStillGoesRound)
{
	struct FCase
	{
		EBridgeType Biome;
		int32 NumDecorMeshes;
	};
	// Three ways to have no mesh for the biome: a list too short to reach it, the None biome with
	// a full list, and an empty list.
	const FCase Cases[] = {
		{EBridgeType::City, 2},
		{EBridgeType::None, 4},
		{EBridgeType::Normal, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int32>(Case.Biome));
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		CaseBridge.BridgeType = Case.Biome;
		CaseBridge.ForeGroundDecorMeshes = CaseWorld.NewMeshes(Case.NumDecorMeshes);
		ABridgeSegment* Front = CaseWorld.SpawnSegment(FVector(0.0, 2000.0, 0.0));
		AActor* Other = CaseWorld.SpawnSegment(FVector(0.0, 1900.0, 0.0));
		UStaticMesh* Kept = CaseWorld.NewMesh();
		// The front starts with a mesh of its own, so that keeping it can be told apart from being
		// cleared.
		Front->Mesh->SetStaticMesh(Kept);
		CaseBridge.BackGroundDecorMeshes = {Front, Other};
		CaseBridge.CustomBeginPlay();

		ASSERT_TRUE(CaseWorld.RunUntilFrontChanges(CaseBridge.BackGroundDecorMeshes));
		EXPECT_EQ(CaseBridge.BackGroundDecorMeshes, (TArray<TObjectPtr<AActor>>{Other, Front}));
		EXPECT_EQ(Front->Mesh->GetStaticMesh(), Kept);
	}
}
}
