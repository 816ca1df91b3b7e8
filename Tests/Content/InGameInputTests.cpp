#include "ContentTestGame.h"
#include "EngineTestHelpers.h"
#include "Engine/World.h"
#include "Fixtures/ContentInputRecorder.h"
#include "GameContentPaths.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/ObjectType.h"
#include "InputAction.h"

#include <gtest/gtest.h>

namespace
{
// The lane a move value leads to from the middle lane, by the pawn's rule: a positive X steps to
// the lower lane index, a negative X to the higher, and a Y of exactly ±1 goes to the middle.
int32 LaneFromMiddle(const FVector2D& Value)
{
	int32 Lane = 1;
	if (Value.X > 0.0)
	{
		Lane = 0;
	}
	else if (Value.X < 0.0)
	{
		Lane = 2;
	}
	if (Value.Y == 1.0 || Value.Y == -1.0)
	{
		Lane = 1;
	}
	return Lane;
}

// The colour a mask value chooses, by the pawn's rule of exact values.
EMaskType ColourOf(const FVector2D& Value)
{
	if (Value.X == 1.0)
	{
		return EMaskType::Red;
	}
	if (Value.Y == 1.0 || Value.Y == -1.0)
	{
		return EMaskType::Yellow;
	}
	return Value.X == -1.0 ? EMaskType::Pink : EMaskType::Red;
}

// The lanes lie along X: lane 0 at +100, lane 2 at -100.
constexpr double LaneX[] = {100.0, 0.0, -100.0};

// The in-game level with a pawn that binds the content's move and mask actions, possessed by the
// level's controller, so key presses take the whole input path.
class InGameInputTest : public InGameContentTest
{
protected:
	void SetUp() override
	{
		InGameContentTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		Recorder = Game.GetWorld()->SpawnActor<AContentInputRecorder>();
		Recorder->MoveAction = ContentAssetAt<UInputAction>(GamePaths::MoveAction);
		Recorder->MaskAction = ContentAssetAt<UInputAction>(GamePaths::MaskAction);
		ASSERT_NE(Recorder->MoveAction, nullptr);
		ASSERT_NE(Recorder->MaskAction, nullptr);
		Game.GetController()->Possess(Recorder);
	}

	AContentInputRecorder* Recorder = nullptr;
};

TEST_F(InGameInputTest, LaneKeysReachTheMoveActionAndLeadToTheirLanes)
{
	struct FCase
	{
		const TCHAR* Key;
		int32 Lane;
		double X;
	};
	// A and D under the left hand move left and right as the pawn faces -Y; S returns to the middle.
	const FCase Cases[] = {
		{"A", 2, -100.0},
		{"S", 1, 0.0},
		{"D", 0, 100.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		Recorder->Moves.Empty();
		Game.PressKey(Case.Key);
		ASSERT_EQ(Recorder->Moves.Num(), 1);
		EXPECT_EQ(LaneFromMiddle(Recorder->Moves[0]), Case.Lane);
		EXPECT_EQ(LaneX[LaneFromMiddle(Recorder->Moves[0])], Case.X);
		// The middle-lane key gives exactly ±1, which is all the pawn accepts for it.
		EXPECT_TRUE(Recorder->Moves[0].X == 0.0 ? std::abs(Recorder->Moves[0].Y) == 1.0 : Recorder->Moves[0].Y == 0.0);
	}
	EXPECT_TRUE(Recorder->Masks.IsEmpty());
}

TEST_F(InGameInputTest, MaskKeysReachTheMaskActionAndChooseEachColour)
{
	struct FCase
	{
		const TCHAR* Key;
		EMaskType Colour;
	};
	// J, K and L under the right hand, in colour order.
	const FCase Cases[] = {
		{"J", EMaskType::Red},
		{"K", EMaskType::Yellow},
		{"L", EMaskType::Pink},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		Recorder->Masks.Empty();
		Game.PressKey(Case.Key);
		ASSERT_EQ(Recorder->Masks.Num(), 1);
		EXPECT_EQ(ColourOf(Recorder->Masks[0]), Case.Colour);
		// Each colour comes from an exact ±1 on one axis, not from the fallback of any other value.
		EXPECT_EQ(std::abs(Recorder->Masks[0].X) + std::abs(Recorder->Masks[0].Y), 1.0);
	}
	EXPECT_TRUE(Recorder->Moves.IsEmpty());
}
}
