#include "ContentTestGame.h"
#include "DigestedRun.h"
#include "GameContentPaths.h"
#include "InputScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>

namespace
{
constexpr double KeySpacingSeconds = 0.75;
constexpr double StartAgainEverySeconds = 20.0;
constexpr double SequenceSeconds = 150.0;
constexpr uint32 Seed = 4;

// Enter on the menu after a second, then a lane change or an attack every 0.75 s, and Enter again
// every 20 s, which starts the next run once one has ended.
TArray<FInputScriptEvent> KeySequence()
{
	const TCHAR* const Keys[] = {"A", "J", "D", "K", "S", "L", "D", "J", "A", "K"};
	TArray<FInputScriptEvent> Sequence{{1.0, FKey("Enter")}};
	double NextStart = StartAgainEverySeconds;
	int32 Step = 0;
	for (double Seconds = 1.5; Seconds < SequenceSeconds; Seconds += KeySpacingSeconds, ++Step)
	{
		if (Seconds >= NextStart)
		{
			Sequence.Add({Seconds, FKey("Enter")});
			NextStart += StartAgainEverySeconds;
		}
		Sequence.Add({Seconds, FKey(Keys[Step % std::size(Keys)])});
	}
	return Sequence;
}

int32 FramesOf(double Seconds)
{
	return static_cast<int32>(Seconds / FContentTestGame::FrameSeconds + 0.5);
}

FDigestedRun PlayFromAFreshStart(uint32 RunSeed, const TArray<FInputScriptEvent>& Sequence, int32 Frames)
{
	std::srand(RunSeed);
	FContentTestGame Game;
	EXPECT_TRUE(Game.IsStarted()) << *Game.GetError();
	if (!Game.IsStarted())
	{
		return {};
	}
	FDigestedRun Run = PlayDigested(Game.GetLoop(), Sequence, Frames);
	for (const FString& Problem : Run.Problems)
	{
		ADD_FAILURE() << *Problem;
	}
	return Run;
}

int32 ReturnsToTheMenu(const FDigestedRun& Run)
{
	int32 Returns = 0;
	for (int32 Index = 1; Index < Run.FrameMaps.Num(); ++Index)
	{
		Returns += Run.FrameMaps[Index - 1] == FName(GamePaths::InGameMap) && Run.FrameMaps[Index] == FName(GamePaths::MainMenuMap);
	}
	return Returns;
}

testing::AssertionResult SameFrames(const FDigestedRun& First, const FDigestedRun& Second)
{
	const std::optional<int32> Differing = FirstDifferingFrame(First.FrameDigests, Second.FrameDigests);
	if (!Differing)
	{
		return testing::AssertionSuccess() << "the same " << First.FrameDigests.Num() << " frames";
	}
	const int32 Index = *Differing - 1;
	const auto MapAt = [Index](const FDigestedRun& Run)
	{ return Index < Run.FrameMaps.Num() ? Run.FrameMaps[Index].ToString() : FString("(ended)"); };
	return testing::AssertionFailure() << "frame " << *Differing << " differs first (on " << *MapAt(First) << ", on "
									   << *MapAt(Second) << ")";
}

// Two plays from a fresh start with one seed and one key sequence, for minutes of game time
// through runs that end and go back to the menu, end every frame alike.
TEST(RunDeterminismTest, ASeedAndAKeySequenceGiveTheSameRunFrameForFrame)
{
	const TArray<FInputScriptEvent> Sequence = KeySequence();
	const FDigestedRun First = PlayFromAFreshStart(Seed, Sequence, FramesOf(SequenceSeconds));
	ASSERT_EQ(First.FrameDigests.Num(), FramesOf(SequenceSeconds));
	EXPECT_GE(ReturnsToTheMenu(First), 1);
	const FDigestedRun Second = PlayFromAFreshStart(Seed, Sequence, FramesOf(SequenceSeconds));
	EXPECT_TRUE(SameFrames(First, Second));
}

// Another seed or one other key gives another run, and the digest sees it; with another key the
// frames before the key are still alike.
TEST(RunDeterminismTest, AnotherSeedOrAnotherKeyGivesAnotherRun)
{
	constexpr double Seconds = 30.0;
	// The run's first lane change, from the middle lane: to the right instead of the left.
	constexpr int32 ChangedEvent = 1;
	const TArray<FInputScriptEvent> Sequence = KeySequence();
	ASSERT_EQ(Sequence[ChangedEvent].Key, FKey("A"));
	TArray<FInputScriptEvent> OtherSequence = Sequence;
	OtherSequence[ChangedEvent].Key = FKey("D");
	const FDigestedRun Run = PlayFromAFreshStart(Seed, Sequence, FramesOf(Seconds));

	struct FCase
	{
		const char* Name;
		uint32 Seed;
		const TArray<FInputScriptEvent>& Sequence;
		// No frame before this one differs.
		int32 AlikeBefore;
	};
	const FCase Cases[] = {
		{"another seed", Seed + 1, Sequence, 1},
		{"another key", Seed, OtherSequence, FramesOf(Sequence[ChangedEvent].Seconds)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FDigestedRun Other = PlayFromAFreshStart(Case.Seed, Case.Sequence, FramesOf(Seconds));
		const std::optional<int32> Differing = FirstDifferingFrame(Run.FrameDigests, Other.FrameDigests);
		ASSERT_TRUE(Differing.has_value());
		EXPECT_GE(*Differing, Case.AlikeBefore);
	}
}
}
