/*
 * Drives the global engine's on-screen debug lines with simulated frames of 1/60 s and checks when
 * lines expire, how many can stand at once and what text they show. The message list belongs to
 * GEngine and outlives a test, so the fixture empties it before and after each one. Time is
 * advanced in fixed steps, not waited for.
 */
#include "Engine/Engine.h"

#include <gtest/gtest.h>

namespace
{
class OnScreenMessageExpiryTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_NE(GEngine, nullptr);
		GEngine->ClearOnScreenMessages();
	}
	void TearDown() override { GEngine->ClearOnScreenMessages(); }

	static void TickFrames(int32 Count)
	{
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			GEngine->TickOnScreenMessages(1.f / 60.f);
		}
	}
};

TEST_F(OnScreenMessageExpiryTest, ALineGoesOnceItsTimeIsUpAndNoLineOutlivesIt)
{
	GEngine->AddOnScreenDebugMessage(-1, 0.5f, FColor::White, "short");
	GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::White, "long");
	// 29 frames are about 0.483 s and 31 are 0.517 s, so the checks straddle 0.5 s without
	// depending on rounding at frame 30.
	TickFrames(29);
	ASSERT_EQ(GEngine->GetOnScreenMessages().Num(), 2);
	TickFrames(2);
	ASSERT_EQ(GEngine->GetOnScreenMessages().Num(), 1);
	EXPECT_EQ(GEngine->GetOnScreenMessages()[0].Message, FString("long"));
	TickFrames(90);
	EXPECT_TRUE(GEngine->GetOnScreenMessages().IsEmpty());
}

TEST_F(OnScreenMessageExpiryTest, ALineAddedEveryBeatKeepsTheCountBounded)
{
	for (int32 Beat = 0; Beat < 200; ++Beat)
	{
		GEngine->AddOnScreenDebugMessage(-1, 1.f, FColor::White, "beat");
		TickFrames(26);
	}
	// A beat lasts 26 frames, 0.433 s. A 1 s line outlives two beats (0.867 s) but not three (1.3
	// s).
	EXPECT_LE(GEngine->GetOnScreenMessages().Num(), 3);
}

// New lines take over the memory of lines gone: each shows its own text, whatever the length of
// the text that was there before.
TEST_F(OnScreenMessageExpiryTest, LinesAfterExpiredOnesShowTheirOwnText)
{
	const FString Texts[] = {"a line long enough to live outside the string itself", "x", "",
		"another line, longer than any before it, to make the reused memory grow"};
	for (const FString& Text : Texts)
	{
		GEngine->AddOnScreenDebugMessage(-1, 0.1f, FColor::White, Text);
		GEngine->AddOnScreenDebugMessage(-1, 0.1f, FColor::White, Text + "!");
		ASSERT_EQ(GEngine->GetOnScreenMessages().Num(), 2);
		// The newest line comes first.
		EXPECT_EQ(GEngine->GetOnScreenMessages()[0].Message, Text + "!");
		EXPECT_EQ(GEngine->GetOnScreenMessages()[1].Message, Text);
		TickFrames(7);
		ASSERT_TRUE(GEngine->GetOnScreenMessages().IsEmpty());
	}
}

TEST_F(OnScreenMessageExpiryTest, AKeyedLineReplacedStartsItsTimeAgain)
{
	GEngine->AddOnScreenDebugMessage(7, 1.f, FColor::White, "first");
	TickFrames(45);
	GEngine->AddOnScreenDebugMessage(7, 1.f, FColor::White, "second");
	TickFrames(45);
	// 1.5 s after the first line, but only 0.75 s after its replacement.
	ASSERT_EQ(GEngine->GetOnScreenMessages().Num(), 1);
	EXPECT_EQ(GEngine->GetOnScreenMessages()[0].Message, FString("second"));
}
}
