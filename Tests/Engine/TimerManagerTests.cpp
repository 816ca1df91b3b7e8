/*
 * Checks FTimerManager from the outside: when callbacks run, in what order, and what a handle can
 * still reach. Tests set timers whose callbacks count calls or append to a log, advance time by
 * hand, then compare the result. The fixture's own manager moves only when a test calls Tick; the
 * phase tests use a world's manager and step whole frames. Two table-driven suites cover schedules
 * and setting phases, and the rest cover replacement, order, callbacks that change timers, stale
 * handles and bound objects. Callbacks capture test locals by reference, so time may advance only
 * while those locals live.
 */
#include "Engine/World.h"
#include "Fixtures/TestTickActor.h"
#include "Fixtures/TestTimerTarget.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace
{
// A timer manager of its own, and a world only as the outer of the objects timers are bound to.
class TimerManagerTest : public testing::Test
{
protected:
	void SetUp() override { World = UWorld::CreateWorld("TimerManagerTest"); }
	void TearDown() override { World->DestroyWorld(); }

	UTestTimerTarget* MakeTarget() { return NewObject<UTestTimerTarget>(World); }

	UWorld* World = nullptr;
	FTimerManager Timers;
};

// ---------------------------------------------------------------------------------------------
// Calls per frame. Every time and rate here is exact in binary, so no row depends on rounding.

struct FTimerScheduleCase
{
	const char* Name;
	float Rate;
	// Negative means the first call comes after one Rate; zero makes the timer due at the next
	// Tick, however short that is.
	float FirstDelay;
	bool bLoop;
	std::vector<float> FrameDeltas;
	// One entry for each entry of FrameDeltas. The vectors are compared whole, so a row with
	// differing lengths fails.
	std::vector<int32> ExpectedCallsPerFrame;
	// After the last frame; -1 once the timer is gone.
	float ExpectedRemaining;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const FTimerScheduleCase& Case, std::ostream* Os)
{
	*Os << Case.Name;
}

class TimerScheduleTest : public TimerManagerTest, public testing::WithParamInterface<FTimerScheduleCase>
{
};

TEST_P(TimerScheduleTest, CallsEachFrameAndTimeRemaining)
{
	const FTimerScheduleCase& Case = GetParam();
	int32 Calls = 0;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&Calls]() { ++Calls; }, Case.Rate, Case.bLoop, Case.FirstDelay);
	ASSERT_TRUE(Handle.IsValid());

	std::vector<int32> CallsPerFrame;
	for (const float Delta : Case.FrameDeltas)
	{
		// Reset before each Tick, so that the recorded number is this frame's calls and not a
		// running total.
		Calls = 0;
		Timers.Tick(Delta);
		CallsPerFrame.push_back(Calls);
	}

	EXPECT_EQ(CallsPerFrame, Case.ExpectedCallsPerFrame);
	// Exact float equality is sound here only because the table keeps to binary fractions; a row
	// with a rate such as 0.1 would need a tolerance.
	EXPECT_EQ(Timers.GetTimerRemaining(Handle), Case.ExpectedRemaining);
	// The -1 for a finished timer doubles as the expected answer to whether it exists, while a
	// remaining time of zero would still mean a live timer.
	EXPECT_EQ(Timers.TimerExists(Handle), Case.ExpectedRemaining >= 0.f);
}

// An expiry that falls exactly on the end of a frame belongs to that frame. In LoopLongerThanFrame
// the expiries are 0.75, 1.5 and 2.25 and the frames end at 0.5, 1, 1.5 and 2, which gives 0, 1,
// 1, 0 calls and leaves 0.25. In PositiveFirstDelayThenRate the rate counts from the first expiry
// and not from the frame's end: 0.25, then 1.25, then 2.25, which is 0.75 after the last frame at
// 1.5.
INSTANTIATE_TEST_SUITE_P(TimerManager, TimerScheduleTest,
	testing::Values(
		FTimerScheduleCase{"LoopShorterThanFrame", 0.25f, -1.f, true, {0.5f, 0.5f, 0.5f}, {2, 2, 2}, 0.25f},
		FTimerScheduleCase{"LoopEqualToFrame", 0.5f, -1.f, true, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, 0.5f},
		FTimerScheduleCase{"LoopLongerThanFrame", 0.75f, -1.f, true, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 1, 1, 0}, 0.25f},
		FTimerScheduleCase{"LoopCatchesUpAfterLongFrame", 0.25f, -1.f, true, {1.f, 0.125f}, {4, 0}, 0.125f},
		FTimerScheduleCase{"OnceRunsAtRate", 1.f, -1.f, false, {0.5f, 0.5f, 0.5f}, {0, 1, 0}, -1.f},
		FTimerScheduleCase{"OnceRunsOnlyOnceAfterLongFrame", 0.25f, -1.f, false, {1.f, 1.f}, {1, 0}, -1.f},
		FTimerScheduleCase{"NegativeFirstDelayMeansOneRate", 0.5f, -0.5f, false, {0.25f, 0.25f, 0.25f}, {0, 1, 0}, -1.f},
		FTimerScheduleCase{"ZeroFirstDelayRunsAtNextUpdate", 1.f, 0.f, true, {0.5f, 0.5f, 0.5f}, {1, 1, 0}, 0.5f},
		FTimerScheduleCase{"ZeroFirstDelayEvenWithEmptyUpdate", 1.f, 0.f, false, {0.f}, {1}, -1.f},
		FTimerScheduleCase{"PositiveFirstDelayThenRate", 1.f, 0.25f, true, {0.5f, 0.5f, 0.5f}, {1, 0, 1}, 0.75f}),
	[](const testing::TestParamInfo<FTimerScheduleCase>& Info) { return std::string(Info.param.Name); });

TEST_F(TimerManagerTest, FastLoopAtSixtyFramesPerSecondRunsOnceOrTwicePerFrame)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&Calls]() { ++Calls; }, 0.01f, true);

	int32 Total = 0;
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		// A frame of about 0.0167 s spans more than one period of 0.01 s but fewer than two, so
		// one or two calls are due depending on where the last frame left off.
		Calls = 0;
		Timers.Tick(1.f / 60.f);
		EXPECT_TRUE(Calls == 1 || Calls == 2) << "frame " << Frame << ": " << Calls;
		Total += Calls;
	}
	// 60 frames of 0.016666668 s add up to just over 1 s; the 100th expiry, 100 x 0.0099999998 s,
	// lies just under it and the 101st well past it.
	EXPECT_EQ(Total, 100);
}

TEST_F(TimerManagerTest, RateOfZeroOrLessSetsNothingAndClearsTheOldTimer)
{
	for (const float Rate : {0.f, -1.f})
	{
		int32 OldCalls = 0;
		int32 NewCalls = 0;
		FTimerHandle Handle;
		Timers.SetTimer(Handle, [&OldCalls]() { ++OldCalls; }, 0.5f);
		// The second SetTimer invalidates Handle, so a copy is needed to ask whether the old timer
		// is gone.
		const FTimerHandle OldHandle = Handle;

		// With a first delay of zero a timer wrongly accepted here would run in the Tick below,
		// and the old one, due at 0.5, would run too if it had survived.
		Timers.SetTimer(Handle, [&NewCalls]() { ++NewCalls; }, Rate, true, 0.f);
		Timers.Tick(1.f);

		EXPECT_FALSE(Handle.IsValid()) << Rate;
		EXPECT_FALSE(Timers.TimerExists(OldHandle)) << Rate;
		EXPECT_EQ(OldCalls, 0) << Rate;
		EXPECT_EQ(NewCalls, 0) << Rate;
	}
}

TEST_F(TimerManagerTest, SettingAHandleAgainReplacesItsTimer)
{
	int32 FirstCalls = 0;
	int32 SecondCalls = 0;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&FirstCalls]() { ++FirstCalls; }, 1.f);
	// Had the first timer survived, it would run at 1 s. The replacement counts its full 2 s from
	// now, so it is due exactly at the end of the second Tick.
	Timers.SetTimer(Handle, [&SecondCalls]() { ++SecondCalls; }, 2.f);
	EXPECT_EQ(Timers.GetTimerRate(Handle), 2.f);

	Timers.Tick(1.f);
	Timers.Tick(1.f);

	EXPECT_EQ(FirstCalls, 0);
	EXPECT_EQ(SecondCalls, 1);
}

TEST_F(TimerManagerTest, DueTimersRunEarliestFirstAndTiesInSetOrder)
{
	TArray<FString> Log;
	FTimerHandle Late, TieA, TieB, Early, TieC;
	Timers.SetTimer(Late, [&Log]() { Log.Add("Late"); }, 0.75f);
	Timers.SetTimer(TieA, [&Log]() { Log.Add("TieA"); }, 0.5f);
	Timers.SetTimer(TieB, [&Log]() { Log.Add("TieB"); }, 0.5f);
	Timers.SetTimer(Early, [&Log]() { Log.Add("Early"); }, 0.25f);
	Timers.SetTimer(TieC, [&Log]() { Log.Add("TieC"); }, 0.5f);
	// Setting a handle again makes it the newest timer.
	Timers.SetTimer(TieA, [&Log]() { Log.Add("TieA"); }, 0.5f);

	// One Tick covers all the expiries, so the log shows the manager's own ordering: 0.25, then
	// the three ties at 0.5, then 0.75.
	Timers.Tick(1.f);

	EXPECT_EQ(Log, (TArray<FString>{"Early", "TieB", "TieC", "TieA", "Late"}));
}

TEST_F(TimerManagerTest, LoopingTiesKeepTheirSetOrderPeriodAfterPeriod)
{
	TArray<FString> Log;
	FTimerHandle A, B;
	Timers.SetTimer(A, [&Log]() { Log.Add("A"); }, 0.5f, true);
	Timers.SetTimer(B, [&Log]() { Log.Add("B"); }, 0.5f, true);

	// Each Tick ends on a shared expiry. Rescheduling A and B for the next period must not swap
	// them, or the second pair would read B, A.
	Timers.Tick(0.5f);
	Timers.Tick(0.5f);

	EXPECT_EQ(Log, (TArray<FString>{"A", "B", "A", "B"}));
}

// ---------------------------------------------------------------------------------------------
// Timers set during a world's frame count from that frame's game time, whichever phase sets them

enum class ESettingPhase : uint8
{
	Input,
	Audio,
	ActorUpdate,
	// Reached through a timer of the world's manager, whereas Input and Audio are reached through
	// frame steps and ActorUpdate through an actor's update hook.
	TimerCallback,
};

struct FTimerPhaseCase
{
	const char* Name;
	ESettingPhase Phase;
	float Rate;
	bool bLoop;
	// From the frame the timer is set in on, at 1/60 s frames.
	std::vector<int32> ExpectedCallsPerFrame;
};

void PrintTo(const FTimerPhaseCase& Case, std::ostream* Os)
{
	*Os << Case.Name;
}

class TimerPhaseTest : public TimerManagerTest, public testing::WithParamInterface<FTimerPhaseCase>
{
};

// Hooks in all four phases call SetInThisFrame, which acts only for the phase under test and only
// in the sixth frame. The calls are then counted from that frame on, and the expected counts are
// the same for each phase.
TEST_P(TimerPhaseTest, FirstDelayCountsFromTheFrameTheTimerIsSetIn)
{
	const FTimerPhaseCase& Case = GetParam();
	constexpr float FrameSeconds = 1.f / 60.f;
	// Some frames first, so that the frame it is set in does not start at zero.
	constexpr uint64 SettingFrame = 6;
	// StepFrame drives the world's own manager, so the fixture's Timers would see no time pass
	// here.
	FTimerManager& WorldTimers = World->WorldTimerManagerAccessor();
	int32 Calls = 0;
	FTimerHandle Handle;
	auto SetInThisFrame = [&](ESettingPhase Phase)
	{
		// The hooks for input, audio and actors run in each frame. Without the frame check the
		// timer would be set again each time and its delay would start over.
		if (Phase == Case.Phase && World->GetFrameCounter() == SettingFrame)
		{
			WorldTimers.SetTimer(Handle, [&Calls]() { ++Calls; }, Case.Rate, Case.bLoop);
		}
	};
	UTestTimerTarget* StepOwner = MakeTarget();
	World->AddFrameStep(EWorldFramePhase::Input, StepOwner, [&](float) { SetInThisFrame(ESettingPhase::Input); });
	World->AddFrameStep(EWorldFramePhase::Audio, StepOwner, [&](float) { SetInThisFrame(ESettingPhase::Audio); });
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
	Actor->OnFrameUpdate = [&](float) { SetInThisFrame(ESettingPhase::ActorUpdate); };
	// Actors get no updates before play begins, so without this the ActorUpdate cases would not
	// set their timer.
	World->BeginPlay();
	// Steps frames 1 to 5, which leaves the next StepFrame as number 6, the setting frame.
	for (uint64 Frame = 1; Frame < SettingFrame; ++Frame)
	{
		World->StepFrame(FrameSeconds);
	}
	// Due in the setting frame's timer phase.
	FTimerHandle SetterHandle;
	// The zero delay makes it due in the next frame. The rate must still be positive, since a rate
	// of zero would set nothing.
	WorldTimers.SetTimer(SetterHandle, [&]() { SetInThisFrame(ESettingPhase::TimerCallback); }, 1.f, false, 0.f);

	std::vector<int32> CallsPerFrame;
	// Entry 0 is the setting frame itself, where the expected count is zero even when the timer is
	// set before the timer phase.
	for (size_t Frame = 0; Frame < Case.ExpectedCallsPerFrame.size(); ++Frame)
	{
		Calls = 0;
		World->StepFrame(FrameSeconds);
		CallsPerFrame.push_back(Calls);
	}

	ASSERT_TRUE(Handle.IsValid());
	EXPECT_EQ(CallsPerFrame, Case.ExpectedCallsPerFrame);
}

// A 0.2 s one-shot runs 12 frames after the frame that set it (12 frames of 0.016666668 s pass
// 0.2 s; 11 fall short). A 0.01 s loop first runs in the next frame, then catches up once or twice
// per frame: its n-th expiry, n x 0.0099999998 s after the setting frame, lies just under every
// third frame boundary.
const std::vector<int32> OneShotCalls{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
// Running totals after the setting frame are 1, 3 and 5: 1/60 s covers one period of 0.01 s, 2/60
// s covers three and 3/60 s covers five. From there the steps 1, 2, 2 repeat.
const std::vector<int32> LoopCalls{0, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1};

INSTANTIATE_TEST_SUITE_P(TimerManager, TimerPhaseTest,
	testing::Values(FTimerPhaseCase{"OneShotSetByInput", ESettingPhase::Input, 0.2f, false, OneShotCalls},
		FTimerPhaseCase{"OneShotSetByAudio", ESettingPhase::Audio, 0.2f, false, OneShotCalls},
		FTimerPhaseCase{"OneShotSetByActorUpdate", ESettingPhase::ActorUpdate, 0.2f, false, OneShotCalls},
		FTimerPhaseCase{"OneShotSetByTimerCallback", ESettingPhase::TimerCallback, 0.2f, false, OneShotCalls},
		FTimerPhaseCase{"LoopSetByInput", ESettingPhase::Input, 0.01f, true, LoopCalls},
		FTimerPhaseCase{"LoopSetByAudio", ESettingPhase::Audio, 0.01f, true, LoopCalls},
		FTimerPhaseCase{"LoopSetByActorUpdate", ESettingPhase::ActorUpdate, 0.01f, true, LoopCalls},
		FTimerPhaseCase{"LoopSetByTimerCallback", ESettingPhase::TimerCallback, 0.01f, true, LoopCalls}),
	[](const testing::TestParamInfo<FTimerPhaseCase>& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------------------------
// Callbacks that change timers while the manager is calling them

TEST_F(TimerManagerTest, ClearingItsOwnTimerStopsTheRemainingCatchUpCalls)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	// Handle is captured by reference because the lambda is built before SetTimer fills the handle
	// in; a copy would still be the default one.
	Timers.SetTimer(Handle, [this, &Calls, &Handle]()
		{
			if (++Calls == 2)
			{
				Timers.ClearTimerByHandle(Handle);
			}
		},
		0.25f, true);

	// Four periods are due, but the second call clears the timer.
	Timers.Tick(1.f);
	// A second long update shows that the clear lasts and did not merely end the catch-up of the
	// first.
	Timers.Tick(1.f);

	EXPECT_EQ(Calls, 2);
	EXPECT_FALSE(Timers.TimerExists(Handle));
}

TEST_F(TimerManagerTest, ResettingItsOwnTimerRunsTheNewOneOnlyFromTheNextUpdate)
{
	int32 OldCalls = 0;
	int32 NewCalls = 0;
	bool bNewTimerExistedInCallback = false;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&]()
		{
			++OldCalls;
			// Replaces the timer that is being called. The three old periods still due are
			// dropped, and the new timer waits for the next Tick although its delay is zero;
			// running it at once could keep a callback that does this going without end.
			Timers.SetTimer(Handle, [&NewCalls]() { ++NewCalls; }, 1.f, false, 0.f);
			bNewTimerExistedInCallback = Timers.FindTimerByHandle(Handle) != nullptr;
		},
		0.25f, true);

	Timers.Tick(1.f);
	EXPECT_EQ(OldCalls, 1);
	EXPECT_EQ(NewCalls, 0);
	EXPECT_TRUE(bNewTimerExistedInCallback);
	// Zero, and not -1: the new timer is already due but has not run.
	EXPECT_EQ(Timers.GetTimerRemaining(Handle), 0.f);

	Timers.Tick(0.5f);
	EXPECT_EQ(OldCalls, 1);
	EXPECT_EQ(NewCalls, 1);
}

TEST_F(TimerManagerTest, OneShotCanSetItsOwnHandleAgain)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	// Declared before it is assigned so that the lambda can name it and pass itself to SetTimer
	// again.
	std::function<void()> Rearm;
	Rearm = [&]()
	{
		++Calls;
		// Gone already, so this is a new timer and not a replacement of the running one.
		EXPECT_EQ(Timers.FindTimerByHandle(Handle), nullptr);
		Timers.SetTimer(Handle, Rearm, 0.5f);
	};
	Timers.SetTimer(Handle, Rearm, 0.5f);

	// Each call sets a timer for 0.5 s later, which the next Tick just reaches: four frames, four
	// calls, and a fifth timer left pending.
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		Timers.Tick(0.5f);
	}

	EXPECT_EQ(Calls, 4);
	EXPECT_TRUE(Timers.IsTimerActive(Handle));
}

struct FOtherTimerChangeCase
{
	const char* Name;
	// Run by the earlier timer's callback, on the later timer's handle.
	std::function<void(FTimerManager& Manager, FTimerHandle& Later, const std::function<void()>& LaterCallback)> Change;
	std::vector<int32> LaterCallsPerFrame;
};

// Both timers are due in the first Tick, Earlier at 0.25 and Later at 0.5, so the change lands
// while Later is still waiting for its turn in that update.
TEST_F(TimerManagerTest, CallbackChangesATimerDueLaterInTheSameUpdate)
{
	const FOtherTimerChangeCase Cases[] = {
		{"Untouched", [](FTimerManager&, FTimerHandle&, const std::function<void()>&) {}, {1, 0}},
		{"Cleared", [](FTimerManager& Manager, FTimerHandle& Later, const std::function<void()>&)
			{ Manager.ClearTimerByHandle(Later); }, {0, 0}},
		{"SetAgainWithoutDelay", [](FTimerManager& Manager, FTimerHandle& Later, const std::function<void()>& Callback)
			{ Manager.SetTimer(Later, Callback, 1.f, false, 0.f); }, {0, 1}},
	};
	for (const FOtherTimerChangeCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A manager for each case, so that a timer left over from one case cannot run in the next.
		FTimerManager CaseTimers;
		int32 LaterCalls = 0;
		const std::function<void()> CountLater = [&LaterCalls]() { ++LaterCalls; };
		FTimerHandle Earlier, Later;
		// Later is still empty here. It is captured by reference and set on the next line, before
		// the Tick that reads it.
		CaseTimers.SetTimer(Earlier, [&]() { Case.Change(CaseTimers, Later, CountLater); }, 0.25f);
		CaseTimers.SetTimer(Later, CountLater, 0.5f);

		std::vector<int32> CallsPerFrame;
		for (int32 Frame = 0; Frame < 2; ++Frame)
		{
			LaterCalls = 0;
			CaseTimers.Tick(0.5f);
			CallsPerFrame.push_back(LaterCalls);
		}

		EXPECT_EQ(CallsPerFrame, Case.LaterCallsPerFrame);
	}
}

TEST_F(TimerManagerTest, LoopingTimerExistsWhileItsCallbackRuns)
{
	bool bFoundDuringCall = false;
	// Starts as the value a missing timer gives, so a callback that did not run cannot pass for
	// one that found its timer.
	float RemainingDuringCall = -1.f;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&]()
		{
			bFoundDuringCall = Timers.FindTimerByHandle(Handle) != nullptr;
			RemainingDuringCall = Timers.GetTimerRemaining(Handle);
		},
		0.5f, true);

	// Overshoots the expiry at 0.5 on purpose: the remaining time is measured from the end of the
	// update, 1 - 0.75, and not from the expiry, which would give 0.5.
	Timers.Tick(0.75f);

	EXPECT_TRUE(bFoundDuringCall);
	// Already counted from the next expiry, at 1 s.
	EXPECT_EQ(RemainingDuringCall, 0.25f);
}

// ---------------------------------------------------------------------------------------------
// Handles and bound objects

TEST_F(TimerManagerTest, StaleHandleNeverReachesTheTimerThatReusedItsSlot)
{
	int32 NewCalls = 0;
	FTimerHandle Finished;
	Timers.SetTimer(Finished, []() {}, 0.5f);
	Timers.Tick(0.5f);

	FTimerHandle Current;
	Timers.SetTimer(Current, [&NewCalls]() { ++NewCalls; }, 0.5f);
	// The later checks mean something only if the two handles differ, hence an assertion that
	// stops the test.
	ASSERT_NE(Current, Finished);

	EXPECT_EQ(Timers.FindTimerByHandle(Finished), nullptr);
	EXPECT_FALSE(Timers.IsTimerActive(Finished));
	EXPECT_EQ(Timers.GetTimerRemaining(Finished), -1.f);
	EXPECT_EQ(Timers.GetTimerRate(Finished), -1.f);
	// Must do nothing. If it reached the current timer, NewCalls would stay at 0 below.
	Timers.ClearTimerByHandle(Finished);
	// Setting the stale handle clears what it names, which is nothing.
	FTimerHandle StaleCopy = Finished;
	// Works on a copy because SetTimer writes to the handle it is given. The 5 s rate keeps this
	// timer out of the Tick that follows.
	Timers.SetTimer(StaleCopy, []() {}, 5.f);

	Timers.Tick(0.5f);
	EXPECT_EQ(NewCalls, 1);
}

TEST_F(TimerManagerTest, DefaultHandleFindsNothing)
{
	const FTimerHandle Handle;
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(Timers.FindTimerByHandle(Handle), nullptr);
	EXPECT_EQ(Timers.GetTimerRemaining(Handle), -1.f);
}

TEST_F(TimerManagerTest, MethodTimerRunsWhileItsObjectLives)
{
	UTestTimerTarget* Target = MakeTarget();
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &UTestTimerTarget::OnTimer, 0.5f, true);

	Timers.Tick(1.f);

	EXPECT_EQ(Target->Calls, 2);
}

TEST_F(TimerManagerTest, DestroyedObjectsTimerDoesNotRunAndIsRemoved)
{
	UTestTimerTarget* Target = MakeTarget();
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &UTestTimerTarget::OnTimer, 0.5f, true);
	// The object goes before its first expiry. The update finds two periods due, calls neither and
	// drops the timer.
	Target->MarkAsGarbage();

	Timers.Tick(1.f);

	EXPECT_EQ(Target->Calls, 0);
	EXPECT_FALSE(Timers.TimerExists(Handle));
}

TEST_F(TimerManagerTest, ClearAllTimersForObjectLeavesOtherTimers)
{
	UTestTimerTarget* Cleared = MakeTarget();
	UTestTimerTarget* Kept = MakeTarget();
	int32 CallbackCalls = 0;
	FTimerHandle ClearedA, ClearedB, KeptHandle, CallbackHandle;
	// All four timers share one expiry, so what they are bound to is the only thing that can
	// decide which of them run.
	Timers.SetTimer(ClearedA, Cleared, &UTestTimerTarget::OnTimer, 0.5f);
	Timers.SetTimer(ClearedB, Cleared, &UTestTimerTarget::OnTimer, 0.5f, true);
	Timers.SetTimer(KeptHandle, Kept, &UTestTimerTarget::OnTimer, 0.5f);
	Timers.SetTimer(CallbackHandle, [&CallbackCalls]() { ++CallbackCalls; }, 0.5f);

	Timers.ClearAllTimersForObject(Cleared);
	Timers.Tick(0.5f);

	EXPECT_FALSE(Timers.TimerExists(ClearedA));
	EXPECT_FALSE(Timers.TimerExists(ClearedB));
	EXPECT_EQ(Cleared->Calls, 0);
	EXPECT_EQ(Kept->Calls, 1);
	EXPECT_EQ(CallbackCalls, 1);
}

TEST_F(TimerManagerTest, ManyClearedTimersLeaveTheLiveOnesInOrder)
{
	// Enough cleared timers that their leftovers get swept out from under the live ones, with
	// expiry times scattered over five values so that the heap is far from sorted.
	constexpr int32 NumTimers = 300;
	constexpr int32 NumExpiries = 5;
	// Gives 0, 3, 1, 4, 2 for the indices 0 to 4 and then repeats, so neighbours in set order are
	// not neighbours in expiry order.
	auto ExpiryGroup = [](int32 Index) { return (Index * 3) % NumExpiries; };
	TArray<int32> Log;
	TArray<FTimerHandle> Handles;
	// Sized up front, so each handle has its place before SetTimer writes into it.
	Handles.SetNum(NumTimers);
	for (int32 Index = 0; Index < NumTimers; ++Index)
	{
		const float Rate = 1.f + 0.125f * static_cast<float>(ExpiryGroup(Index));
		Timers.SetTimer(Handles[Index], [&Log, Index]() { Log.Add(Index); }, Rate);
	}
	TArray<int32> Kept[NumExpiries];
	for (int32 Index = 0; Index < NumTimers; ++Index)
	{
		// Keeps 0, 7, 14 and so on up to 294, which is 43 timers, and clears the other 257.
		if (Index % 7 == 0)
		{
			Kept[ExpiryGroup(Index)].Add(Index);
		}
		else
		{
			Timers.ClearTimerByHandle(Handles[Index]);
		}
	}

	Timers.Tick(2.f);

	TArray<int32> Expected;
	// Groups run from the shortest rate to the longest, and each holds its indices in set order,
	// so joining them gives the order due: 0, 35, 70 and so on from group 0, then 7, 42 and so on
	// from group 1.
	for (const TArray<int32>& Group : Kept)
	{
		Expected.Append(Group);
	}
	EXPECT_EQ(Log, Expected);
}
}
