/*
 * Follows a move input from the step between lanes to the slide that carries the pawn there, with
 * the announcement, montage, sound and points that go with it. IndexPostion is the shared state:
 * inputs and biome changes write it, and the slide's timer steers by it. A beat opens a window,
 * kept in bTimeForAction, in which a real lane change earns points through the manager. Biome
 * changes rewrite the flags of blocked lanes and can force the pawn off its lane. Tests that rely
 * on beats or points call Wire first.
 */
#include "EngineTestHelpers.h"
#include "Fixtures/PlayerTestListener.h"
#include "Fixtures/PlayerTestWorld.h"
#include "PlayerTestExpectations.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Audio/AudioDevice.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The pawn starts on lane 1. Lanes 0, 1 and 2 lie at X 100, 0 and -100, so a positive move input
// lowers the index while it raises the world X.
class PlayerLaneTest : public testing::Test
{
protected:
	// Takes the pawn to Lane as content would and lets it slide there.
	void StandOn(int32 Lane) const
	{
		// Index and location are written directly, so the input path with its effects is not run.
		Player.IndexPostion = Lane;
		Player.SetActorLocation(FVector(Player.Positions[Lane].X, 0.0, 0.0));
	}

	bool SlideRuns() const
	{
		// Asks the timer manager, because a handle can still look valid after its timer is gone.
		return TestWorld.GetWorld().WorldTimerManagerAccessor().FindTimerByHandle(Player.MoveTimerHandle) != nullptr;
	}

	// Must stay the first member: the references below are bound from it, and members are built in
	// the order they are declared.
	FPlayerTestWorld TestWorld;
	APlayers& Player = TestWorld.GetPlayer();
	AGameManager& Manager = TestWorld.GetManager();
	UPlayerTestListener& Listener = TestWorld.GetListener();
};

// One move input (X, Y) with the lane index before it and the one expected after it.
struct FStepCase
{
	int32 From;
	double X;
	double Y;
	int32 To;
};

TEST_F(PlayerLaneTest, OnlyTheSignOfXStepsAndYOfExactlyOneGoesToTheMiddle)
{
	// Positive X steps to a lower index, negative X to a higher one, and its size does not count:
	// 0.3 takes lane 1 to 0 just as 1.0 does. The case {0, 1.0, 1.0, 1} tells the rules apart,
	// since X alone would leave the pawn on 0. In {0, -1.0, -0.9, 1} the step comes from X alone.
	const FStepCase Cases[] = {
		{1, 1.0, 0.0, 0},
		{1, 0.3, 0.0, 0},
		{1, -0.3, 0.0, 2},
		{1, -1.0, 0.0, 2},
		{2, 0.3, 0.0, 1},
		// The ends keep the pawn on the bridge.
		{0, 0.3, 0.0, 0},
		{2, -0.3, 0.0, 2},
		// Y of exactly +-1 replaces the step, whatever X.
		{0, 0.0, 1.0, 1},
		{2, 0.0, -1.0, 1},
		{0, -1.0, 1.0, 1},
		{2, 1.0, -1.0, 1},
		{0, 1.0, 1.0, 1},
		// Any other Y does nothing.
		{0, 0.0, 0.9, 0},
		{2, 0.0, 0.5, 2},
		{0, -1.0, -0.9, 1},
		{0, 0.0, 0.0, 0},
	};
	for (const FStepCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "from " << Case.From << " with (" << Case.X << ", " << Case.Y << ")");
		// Puts the pawn back for each case, so that no case depends on where the last one ended.
		StandOn(Case.From);
		TestWorld.PressMove(Case.X, Case.Y);
		EXPECT_EQ(Player.IndexPostion, Case.To);
		EXPECT_EQ(Player.GetIndexPosition(), Case.To);
		EXPECT_EQ(Player.GetCurrentPosition(), Player.Positions[Case.To]);
	}
}

TEST_F(PlayerLaneTest, AnInputThatKeepsTheLaneStillRestartsTheSlideAndAnnouncesTheLane)
{
	TestWorld.Wire();
	// Montages and sounds are supplied so that their absence below means something; with empty
	// lists nothing could play anyway.
	Player.AnimMoveMontages = {TestWorld.NewMontage(), TestWorld.NewMontage()};
	Player.SoundMove = {TestWorld.NewSound(TEXT("Step"))};
	StandOn(0);
	// Goes from lane 0 to 1 and back, which leaves a slide running and some montages and sounds to
	// count from. Both moves come before the beat, so neither earns points.
	TestWorld.PressMove(-1.0);
	TestWorld.PressMove(1.0);
	ASSERT_EQ(Player.IndexPostion, 0);
	const FTimerHandle Slide = Player.MoveTimerHandle;
	const int32 MontagesBefore = TestWorld.MontageCalls().Num();
	const int32 SoundsBefore = TestWorld.SoundsHeard().Num();
	Listener.MoveOnlyPositions.Empty();
	TestWorld.Beat();

	TestWorld.PressMove(0.3);

	EXPECT_EQ(Player.IndexPostion, 0);
	// Lane 0 lies at X 100 and Y 0 with the pawn at height 0, which gives (100, 0 - 50, 0 + 50).
	EXPECT_EQ(Listener.MoveOnlyPositions, (TArray<FVector>{FVector(100.0, -50.0, 50.0)}));
	// A different handle shows that the timer was set anew and not left running.
	EXPECT_NE(Player.MoveTimerHandle, Slide);
	EXPECT_TRUE(SlideRuns());
	EXPECT_EQ(TestWorld.MontageCalls().Num(), MontagesBefore);
	EXPECT_EQ(TestWorld.SoundsHeard().Num(), SoundsBefore);
	// Inside the on-beat window, still nothing earned.
	EXPECT_TRUE(Player.bTimeForAction);
	EXPECT_EQ(Manager.Scoring, 0);
	EXPECT_TRUE(Listener.Scores.IsEmpty());
}

TEST_F(PlayerLaneTest, OnMoveOnlyCarriesTheLaneBehindItAndAboveThePawn)
{
	TestWorld.PressMove(0.0, 1.0);
	EXPECT_EQ(Listener.MoveOnlyPositions, (TArray<FVector>{FVector(0.0, -50.0, 50.0)}));

	// The lane's own Y and the pawn's current height count; the lane's height does not.
	Player.Positions[2] = FVector(-120.0, 30.0, 400.0);
	Player.SetActorLocation(FVector(0.0, 0.0, 20.0));
	TestWorld.PressMove(-1.0);
	// X is the lane's own. Y is the lane's 30 - 50 = -20, and Z is the pawn's 20 + 50 = 70, so the
	// lane's height of 400 plays no part.
	EXPECT_EQ(Listener.MoveOnlyPositions.Last(), FVector(-120.0, -20.0, 70.0));
}

TEST_F(PlayerLaneTest, TheMoveMontageFollowsTheDirectionOfTheChange)
{
	UAnimMontage* Lower = TestWorld.NewMontage();
	UAnimMontage* Higher = TestWorld.NewMontage();
	Player.AnimMoveMontages = {Lower, Higher};
	TestWorld.PressMove(-1.0);
	TestWorld.PressMove(1.0);
	TestWorld.PressMove(1.0);
	ASSERT_EQ(TestWorld.MontageCalls().Num(), 3);
	// The index goes 1, 2, 1, 0. The one rise plays entry 1 and the two falls play entry 0.
	const UAnimMontage* Expected[] = {Higher, Lower, Lower};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		SCOPED_TRACE(Index);
		const FAnimMontageCall& Call = TestWorld.MontageCalls()[Index];
		EXPECT_TRUE(Call.bPlay);
		EXPECT_EQ(Call.Montage, Expected[Index]);
		EXPECT_EQ(Call.PlayRate, 1.0f);
		EXPECT_EQ(Call.ReturnValueType, EMontagePlayReturnType::MontageLength);
		EXPECT_EQ(Call.StartPosition, 0.0f);
		EXPECT_TRUE(Call.bStopAllMontages);
	}

	// With a single entry, only moves to a lower index have a montage.
	Player.AnimMoveMontages = {Lower};
	// From lane 0 up to 1, which asks for entry 1, and the list has none.
	TestWorld.PressMove(-1.0);
	EXPECT_EQ(TestWorld.MontageCalls().Num(), 3);
	TestWorld.PressMove(1.0);
	ASSERT_EQ(TestWorld.MontageCalls().Num(), 4);
	EXPECT_EQ(TestWorld.MontageCalls().Last().Montage, Lower);

	// An empty entry plays nothing.
	Player.AnimMoveMontages = {nullptr, nullptr};
	TestWorld.PressMove(1.0);
	EXPECT_EQ(TestWorld.MontageCalls().Num(), 4);
}

TEST_F(PlayerLaneTest, EachLaneChangePlaysOneRandomMoveSoundAtThePawnsVolume)
{
	Player.SoundMove = {TestWorld.NewSound(TEXT("A")), TestWorld.NewSound(TEXT("B")), TestWorld.NewSound(TEXT("C"))};
	Player.VolumeMultiplier = 0.6f;
	// Swaps between lanes 0 and 1, so that each call is a real lane change. Pressing the same way
	// every time would stop at the end lane and play no more sounds.
	ExpectSeededSoundPicks(TestWorld, Player.SoundMove, 0.6f,
		[this]() { TestWorld.PressMove(Player.IndexPostion == 0 ? -1.0 : 1.0); });
}

TEST_F(PlayerLaneTest, NoMoveSoundFromAnEmptyEntryOrAnEmptyList)
{
	Player.SoundMove = {nullptr};
	TestWorld.PressMove(1.0);
	EXPECT_TRUE(TestWorld.SoundsHeard().IsEmpty());

	// With nothing to pick from, the pick draws nothing either.
	Player.SoundMove.Empty();
	// Takes the first number that seed 99 yields. After seeding again, the last check gets that
	// same number only if the move drew none in between.
	const int32 NextDraw = FPlayerTestWorld::FirstDrawAfterSeed(99);
	std::srand(99);
	TestWorld.PressMove(-1.0);
	// Shows that the lane did change, so the silence comes from the empty list.
	EXPECT_EQ(Player.IndexPostion, 1);
	EXPECT_TRUE(TestWorld.SoundsHeard().IsEmpty());
	EXPECT_EQ(std::rand() & 0x7FFF, NextDraw);
}

TEST_F(PlayerLaneTest, ALaneChangeInsideTheOnBeatWindowEarnsFivePointsTimesTheMultiplier)
{
	TestWorld.Wire();
	Manager.Multiplicator = 1.5f;
	TestWorld.Beat();
	EXPECT_TRUE(Player.bTimeForAction);
	TestWorld.PressMove(1.0);
	// 5 x 1.5 = 7.5 is announced as 8: the points are rounded, where cutting off the fraction
	// would give 7.
	EXPECT_EQ(Listener.Scores, (TArray<int32>{8}));

	// 0.25 s after the beat the window has closed.
	TestWorld.Beat();
	TestWorld.StepSeconds(0.25);
	EXPECT_FALSE(Player.bTimeForAction);
	// From lane 0 to 1, a real change, so only the closed window can keep the score as it was.
	TestWorld.PressMove(-1.0);
	EXPECT_EQ(Listener.Scores, (TArray<int32>{8}));
}

TEST_F(PlayerLaneTest, TheWindowEndsInTheTwelfthFrameAfterItsBeat)
{
	TestWorld.Wire();
	TestWorld.Beat();
	// Stops one frame short of the end, because PressMove runs the closing frame itself. Within
	// that frame the press scores first and the timer then closes the window, so the flag is
	// already false afterwards.
	TestWorld.StepFrames(FPlayerTestWorld::WindowFrames - 1);
	// Input comes before timers within a frame: this press still lands in the window.
	TestWorld.PressMove(1.0);
	EXPECT_EQ(Manager.Scoring, 5);
	EXPECT_FALSE(Player.bTimeForAction);
	TestWorld.PressMove(-1.0);
	EXPECT_EQ(Manager.Scoring, 5);
}

TEST_F(PlayerLaneTest, EveryBeatRestartsTheWindow)
{
	TestWorld.Wire();
	TestWorld.Beat();
	TestWorld.StepSeconds(0.1 - FPlayerTestWorld::FrameSeconds);
	// Comes while the first window is open. If the running timer were left alone, the window would
	// be shut by the check below.
	TestWorld.Beat();
	// 0.19 s after the second beat, 0.29 s after the first: still open.
	TestWorld.StepSeconds(0.19 - FPlayerTestWorld::FrameSeconds);
	EXPECT_TRUE(Player.bTimeForAction);
	TestWorld.PressMove(1.0);
	EXPECT_EQ(Manager.Scoring, 5);
	// Goes past the end of the restarted window, so the second beat prolongs it but does not keep
	// it open for good.
	TestWorld.StepSeconds(0.05);
	EXPECT_FALSE(Player.bTimeForAction);
}

TEST_F(PlayerLaneTest, AWindowWithoutALengthStaysOpen)
{
	TestWorld.Wire();
	// The engine sets no timer for a rate of zero. The beat still opens the window, the handle
	// stays invalid, and nothing is left to close it.
	Player.TimeMoveThreshold = 0.0f;
	TestWorld.Beat();
	TestWorld.StepSeconds(3.0);
	EXPECT_TRUE(Player.bTimeForAction);
	EXPECT_FALSE(Player.BeatWindowTimerHandle.IsValid());
}

TEST_F(PlayerLaneTest, WithoutAManagerALaneChangeEarnsNothingEvenInTheWindow)
{
	// Wire is not called, so there is no manager to score with, and the flag is set by hand in
	// place of a beat.
	Player.bTimeForAction = true;
	TestWorld.PressMove(1.0);
	EXPECT_EQ(Player.IndexPostion, 0);
	EXPECT_TRUE(Listener.Scores.IsEmpty());
}

TEST_F(PlayerLaneTest, TheSlideEasesTowardsTheLaneByTheFrameDeltaAndNeverStops)
{
	TestWorld.PressMove(1.0);
	TestWorld.StepSeconds(1.0);
	EXPECT_EQ(Player.GetActorLocation(), FVector(100.0, 0.0, 0.0));
	// The timer goes on after the pawn has arrived, which is why the push below is corrected
	// without a new input.
	EXPECT_TRUE(SlideRuns());

	// Pushed off its lane, the pawn is pulled back to it at world Y 0, keeping its height.
	Player.SetActorLocation(FVector(40.0, 30.0, 10.0));
	TestWorld.StepSeconds(1.0);
	EXPECT_EQ(Player.GetActorLocation(), FVector(100.0, 0.0, 10.0));

	// One slide step covers clamp(delta x speed, 0, 1) of what is left, whatever the timer's rate.
	const float Fraction = FMath::Clamp(FPlayerTestWorld::FrameSeconds * 50.0f, 0.0f, 1.0f);
	Player.SetActorLocation(FVector(0.0, 30.0, 20.0));
	// Called directly so that exactly one step is measured; stepping frames would run as many as
	// the timer is due.
	Player.UpdatePosition();
	ExpectVectorNear(Player.GetActorLocation(), FVector(100.0 * Fraction, 30.0 - 30.0 * Fraction, 20.0), 1e-4);
}

TEST_F(PlayerLaneTest, ASlideWithoutSpeedJumpsToTheLaneAtItsFirstStep)
{
	// A speed of zero does not hold the pawn still: the interpolation then returns its target at
	// once.
	Player.SmoothStep = 0.0f;
	TestWorld.PressMove(-1.0);
	TestWorld.StepFrames(2);
	EXPECT_EQ(Player.GetActorLocation(), FVector(-100.0, 0.0, 0.0));
}

TEST_F(PlayerLaneTest, ALaneIndexOutsideTheLanesIsLeftUntilTheNextStep)
{
	TestWorld.PressMove(1.0);
	TestWorld.StepSeconds(1.0);
	Player.IndexPostion = 5;
	// An index without a lane reads as the zero vector. The slide must not take that for a target,
	// so the pawn stays at X 100.
	EXPECT_EQ(Player.GetCurrentPosition(), FVector(0.0, 0.0, 0.0));
	TestWorld.StepSeconds(0.5);
	EXPECT_EQ(Player.GetActorLocation(), FVector(100.0, 0.0, 0.0));

	// Neither a Y that is not +-1 nor no input at all brings it back, and no lane is announced.
	Listener.MoveOnlyPositions.Empty();
	// With X at 0 and Y other than +-1 there is no step, and so nothing pulls the index back into
	// range.
	TestWorld.PressMove(0.0, 0.5);
	EXPECT_EQ(Player.IndexPostion, 5);
	EXPECT_TRUE(Listener.MoveOnlyPositions.IsEmpty());

	// The step is taken first and the result clamped: 5 - 1 = 4 and 5 + 1 = 6 both end on lane 2.
	// Likewise -3 + 1 = -2 ends on lane 0 further down.
	for (const double X : {1.0, -1.0})
	{
		SCOPED_TRACE(X);
		Player.IndexPostion = 5;
		TestWorld.PressMove(X);
		EXPECT_EQ(Player.IndexPostion, 2);
	}
	Player.IndexPostion = -3;
	TestWorld.PressMove(-1.0);
	EXPECT_EQ(Player.IndexPostion, 0);
}

TEST_F(PlayerLaneTest, WithoutLanesAMoveReadsNoLane)
{
	Player.Positions.Empty();
	TestWorld.PressMove(-1.0);
	// The step from 1 would lead to 2, but with no lanes to clamp to the index ends at 0.
	EXPECT_EQ(Player.IndexPostion, 0);
	EXPECT_TRUE(Listener.MoveOnlyPositions.IsEmpty());
	// The slide has no lane to aim for, so the pawn stays where it was.
	TestWorld.StepSeconds(0.5);
	EXPECT_EQ(Player.GetActorLocation(), FVector(0.0, 0.0, 0.0));
	EXPECT_EQ(Player.GetCurrentPosition(), FVector(0.0, 0.0, 0.0));
}

TEST_F(PlayerLaneTest, OnceTheRunIsLostMovesDoNothingAndTheSlideGoesOn)
{
	TestWorld.Wire();
	TestWorld.PressMove(1.0);
	// Set directly while the slide to lane 0 is under way. The log is emptied after that move, so
	// whatever it holds later came from the lost run.
	Player.bIsAlive = false;
	Listener.Log.Empty();
	TestWorld.Beat();
	TestWorld.PressMove(-1.0);
	EXPECT_EQ(Player.IndexPostion, 0);
	EXPECT_TRUE(Listener.Log.IsEmpty());
	TestWorld.StepSeconds(1.0);
	EXPECT_EQ(Player.GetActorLocation(), FVector(100.0, 0.0, 0.0));
	EXPECT_TRUE(SlideRuns());
}

// A biome with the flags it should leave behind, one for each lane in index order; true means the
// pawn may not stay there.
struct FBiomeCase
{
	EBridgeType Biome;
	TArray<bool> Blocked;
};

TEST_F(PlayerLaneTest, EachBiomeBlocksItsLanes)
{
	const FBiomeCase Cases[] = {
		{EBridgeType::Plank, {true, false, false}},
		{EBridgeType::City_OneWay, {false, true, true}},
		{EBridgeType::Normal, {false, false, false}},
		{EBridgeType::City, {false, false, false}},
		{EBridgeType::None, {false, false, false}},
	};
	for (const FBiomeCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int32>(Case.Biome));
		// Starts with all lanes blocked, so that each false in the result must have been written
		// by the handler.
		Player.bIsPositionOccupied = {true, true, true};
		Player.OnBiomeChangeHandler(Case.Biome);
		EXPECT_EQ(Player.CurrentBiome, Case.Biome);
		EXPECT_EQ(Player.bIsPositionOccupied, Case.Blocked);
	}
}

TEST_F(PlayerLaneTest, PlankKeepsThePawnOffLaneZeroAndEarnsNothingForTheAttempt)
{
	TestWorld.Wire();
	Player.AnimMoveMontages = {TestWorld.NewMontage(), TestWorld.NewMontage()};
	Player.SoundMove = {TestWorld.NewSound(TEXT("Step"))};
	Player.OnBiomeChangeHandler(EBridgeType::Plank);
	TestWorld.Beat();
	// The step from 1 to 0 is blocked and sent back to 1. Since the index ends where it began,
	// this counts as no lane change: no montage, sound or points, though the lane is still
	// announced.
	TestWorld.PressMove(1.0);
	EXPECT_EQ(Player.IndexPostion, 1);
	EXPECT_TRUE(TestWorld.MontageCalls().IsEmpty());
	EXPECT_TRUE(TestWorld.SoundsHeard().IsEmpty());
	EXPECT_EQ(Manager.Scoring, 0);
	EXPECT_EQ(Listener.MoveOnlyPositions, (TArray<FVector>{FVector(0.0, -50.0, 50.0)}));

	// The free lanes stay open, and the lane forced back to is not tested again.
	TestWorld.PressMove(-1.0);
	EXPECT_EQ(Player.IndexPostion, 2);
	EXPECT_EQ(Manager.Scoring, 5);
	// With all three lanes blocked a move to the middle still ends there; no other lane is
	// searched for.
	Player.bIsPositionOccupied = {true, true, true};
	TestWorld.PressMove(0.0, 1.0);
	EXPECT_EQ(Player.IndexPostion, 1);
}

TEST_F(PlayerLaneTest, CityOneWayEndsEveryMoveOnLaneZero)
{
	Player.OnBiomeChangeHandler(EBridgeType::City_OneWay);
	// The pawn stood on lane 1, which this biome blocks, so the biome change alone has already
	// moved it.
	ASSERT_EQ(Player.IndexPostion, 0);
	// From lane 0, X -1.0 steps to 1, which is blocked, and comes back to 0. From lane 2, X 1.0
	// steps to the blocked 1 and ends on 0 as well, while X -1.0 stays on 2, which is blocked too.
	const FStepCase Cases[] = {
		{0, -1.0, 0.0, 0},
		{0, 0.0, 1.0, 0},
		{0, 0.0, -1.0, 0},
		{0, 1.0, 0.0, 0},
		{2, 1.0, 0.0, 0},
		{2, -1.0, 0.0, 0},
	};
	for (const FStepCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "from " << Case.From << " with (" << Case.X << ", " << Case.Y << ")");
		Player.IndexPostion = Case.From;
		TestWorld.PressMove(Case.X, Case.Y);
		EXPECT_EQ(Player.IndexPostion, Case.To);
	}
}

TEST_F(PlayerLaneTest, ABiomeThatBlocksThePawnsLaneForcesItOffWithoutAnyOfAMovesEffects)
{
	TestWorld.Wire();
	Player.AnimMoveMontages = {TestWorld.NewMontage(), TestWorld.NewMontage()};
	Player.SoundMove = {TestWorld.NewSound(TEXT("Step"))};
	TestWorld.PressMove(-1.0);
	TestWorld.StepSeconds(1.0);
	const int32 MontagesBefore = TestWorld.MontageCalls().Num();
	const int32 SoundsBefore = TestWorld.SoundsHeard().Num();
	const FTimerHandle Slide = Player.MoveTimerHandle;
	Listener.Log.Empty();
	// Opens the window, so that an unscored forced change shows it is not treated as a move.
	TestWorld.Beat();

	Player.OnBiomeChangeHandler(EBridgeType::City_OneWay);

	EXPECT_EQ(Player.IndexPostion, 0);
	EXPECT_NE(Player.MoveTimerHandle, Slide);
	EXPECT_TRUE(SlideRuns());
	EXPECT_EQ(TestWorld.MontageCalls().Num(), MontagesBefore);
	EXPECT_EQ(TestWorld.SoundsHeard().Num(), SoundsBefore);
	EXPECT_TRUE(Listener.Log.IsEmpty());
	// It slides straight across the middle lane, without stopping there.
	double LastX = Player.GetActorLocation().X;
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		TestWorld.StepFrame();
		// The way leads from X -100 to 100, so X may hold or rise between frames but not fall.
		EXPECT_GE(Player.GetActorLocation().X, LastX);
		LastX = Player.GetActorLocation().X;
	}
	EXPECT_EQ(Player.GetActorLocation(), FVector(100.0, 0.0, 0.0));

	// Plank sends it from lane 0 to the middle.
	Player.OnBiomeChangeHandler(EBridgeType::Plank);
	EXPECT_EQ(Player.IndexPostion, 1);
}

TEST_F(PlayerLaneTest, BiomesThatFreeEveryLaneNeverMoveThePawn)
{
	for (const EBridgeType Biome : {EBridgeType::Normal, EBridgeType::City, EBridgeType::None})
	{
		SCOPED_TRACE(static_cast<int32>(Biome));
		Player.IndexPostion = 2;
		// Made invalid so that a slide started by the handler would show up as a valid handle.
		Player.MoveTimerHandle.Invalidate();
		Player.OnBiomeChangeHandler(Biome);
		EXPECT_EQ(Player.IndexPostion, 2);
		EXPECT_FALSE(Player.MoveTimerHandle.IsValid());
	}
}

TEST_F(PlayerLaneTest, ABiomeChangeAfterTheRunIsLostStillForcesTheLane)
{
	Player.bIsAlive = false;
	Player.OnBiomeChangeHandler(EBridgeType::Plank);
	EXPECT_EQ(Player.IndexPostion, 1);
	// Lane 1 is free on Plank, so the first change moved nothing. From lane 0 the pawn is forced
	// off, which shows that bIsAlive holds back moves but not biome changes.
	Player.IndexPostion = 0;
	Player.OnBiomeChangeHandler(EBridgeType::Plank);
	EXPECT_EQ(Player.IndexPostion, 1);
	EXPECT_TRUE(SlideRuns());
}

TEST_F(PlayerLaneTest, LanesWithoutAFlagOfTheirOwnCountAsFree)
{
	Player.bIsPositionOccupied = {false};
	Player.IndexPostion = 2;
	Player.OnBiomeChangeHandler(EBridgeType::City_OneWay);
	// The handler writes only to flags that exist and does not lengthen the list. Lanes 1 and 2,
	// which this biome would block, therefore stay free.
	EXPECT_EQ(Player.bIsPositionOccupied, (TArray<bool>{false}));
	EXPECT_EQ(Player.IndexPostion, 2);
	TestWorld.PressMove(1.0);
	EXPECT_EQ(Player.IndexPostion, 1);

	Player.bIsPositionOccupied.Empty();
	Player.OnBiomeChangeHandler(EBridgeType::Plank);
	// With no flags at all even lane 0 is open on Plank, so the step from 1 goes through.
	TestWorld.PressMove(1.0);
	EXPECT_EQ(Player.IndexPostion, 0);
}
}
