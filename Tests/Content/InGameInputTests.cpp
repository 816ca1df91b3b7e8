#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Audio/AudioDevice.h"
#include "Components/SkeletalMeshComponent.h"
#include "ContentTestGame.h"
#include "EngineTestHelpers.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameContentPaths.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/Players.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

#include <span>

namespace
{
// The in-game level's player, controlled through the platform's keys as the program passes them on.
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
		KeepPlayerAlive();
		ASSERT_EQ(Game.GetController()->GetPawn(), Player);
		AudioDeviceOf(Game.GetWorld())->ClearPlayedSounds();
	}

	const UAnimMontage* LastBodyMontage() const
	{
		const TArray<FAnimMontageCall>& Calls = Player->SkeletalMeshComponent->GetAnimInstance()->GetMontageCalls();
		return Calls.IsEmpty() ? nullptr : Calls.Last().Montage;
	}

	bool HeardOneOf(std::span<const TCHAR* const> Paths) const
	{
		for (const FPlayedSound& Played : AudioDeviceOf(Game.GetWorld())->GetPlayedSounds())
		{
			for (const TCHAR* Path : Paths)
			{
				if (Played.Sound.Get() == ContentAssetAt<USoundBase>(Path))
				{
					return true;
				}
			}
		}
		return false;
	}
};

TEST_F(InGameInputTest, LaneKeysTakeThePlayerToTheirLanes)
{
	struct FCase
	{
		const TCHAR* Key;
		int32 Lane;
		double X;
		// The lane change's montage: towards a lower lane index is the player's right.
		const TCHAR* Montage;
	};
	// A and D under the left hand move left and right as the player faces the oncoming traffic
	// (-Y); S brings it back to the middle. The run starts on the middle lane.
	const FCase Cases[] = {
		{"A", 2, -100.0, GamePaths::DodgeMontages[1]},
		{"S", 1, 0.0, GamePaths::DodgeMontages[0]},
		{"D", 0, 100.0, GamePaths::DodgeMontages[0]},
		{"S", 1, 0.0, GamePaths::DodgeMontages[1]},
	};
	ASSERT_EQ(Player->GetIndexPosition(), 1);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		AudioDeviceOf(Game.GetWorld())->ClearPlayedSounds();
		Game.PressKey(Case.Key);
		EXPECT_EQ(Player->GetIndexPosition(), Case.Lane);
		EXPECT_EQ(LastBodyMontage(), ContentAssetAt<UAnimMontage>(Case.Montage));
		EXPECT_TRUE(HeardOneOf(GamePaths::MoveSounds));
		// The slide brings the player onto the lane.
		Game.StepFrames(30);
		EXPECT_NEAR(Player->GetActorLocation().X, Case.X, 0.01);
	}
}

TEST_F(InGameInputTest, MaskKeysPutOnEachColour)
{
	struct FCase
	{
		const TCHAR* Key;
		EMaskType Colour;
	};
	// J, K and L under the right hand, in colour order; the run starts in Red.
	const FCase Cases[] = {
		{"K", EMaskType::Yellow},
		{"L", EMaskType::Pink},
		{"J", EMaskType::Red},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		AudioDeviceOf(Game.GetWorld())->ClearPlayedSounds();
		Game.PressKey(Case.Key);
		EXPECT_EQ(Player->GetCurrentMask(), Case.Colour);
		EXPECT_EQ(Player->MaskHeadMeshComponent->GetSkeletalMeshAsset(),
			ContentAssetAt<USkeletalMesh>(GamePaths::MaskMeshes[static_cast<int32>(Case.Colour)]));
		EXPECT_TRUE(HeardOneOf(GamePaths::MaskChangeSounds));
		// The same key attacks, with one of the attack montages.
		bool bAttackMontage = false;
		for (const TCHAR* Path : GamePaths::AttackMontages)
		{
			bAttackMontage = bAttackMontage || LastBodyMontage() == ContentAssetAt<UAnimMontage>(Path);
		}
		EXPECT_TRUE(bAttackMontage);
	}
	EXPECT_EQ(Player->GetIndexPosition(), 1);
}
}
