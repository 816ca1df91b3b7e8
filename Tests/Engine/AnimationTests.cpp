/*
 * Checks how the anim instance of a skeletal mesh component plays, stops and records montages. The
 * fixture spawns an actor in a new world, puts a mesh on it and takes the instance the mesh made
 * for itself. The tests then call Montage_Play and Montage_Stop and read the outcome back two
 * ways: from the playing state and from the list of recorded calls. No world frame is stepped, so
 * what is checked is the immediate effect of a call.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
UAnimMontage* MakeMontage(float Length)
{
	UAnimMontage* Montage = NewObject<UAnimMontage>();
	Montage->SequenceLength = Length;
	return Montage;
}

class AnimInstanceTest : public testing::Test
{
protected:
	void SetUp() override
	{
		World = UWorld::CreateWorld("AnimInstanceTest");
		Mesh = NewObject<USkeletalMeshComponent>(World->SpawnActor<AActor>());
		Anim = Mesh->GetAnimInstance();
		// A fatal failure here makes gtest skip the test body, so the tests can use Anim without a
		// null check.
		ASSERT_NE(Anim, nullptr);
	}
	void TearDown() override { World->DestroyWorld(); }

	UWorld* World = nullptr;
	USkeletalMeshComponent* Mesh = nullptr;
	UAnimInstance* Anim = nullptr;
};

TEST_F(AnimInstanceTest, MeshMakesAndOwnsItsInstanceUntilTheClassIsCleared)
{
	EXPECT_EQ(Anim->GetOuter(), Mesh);
	EXPECT_EQ(Mesh->GetAnimInstance(), Anim);

	// A montage class is not an anim instance class, so the mesh ends up with no instance, just as
	// it does for null below.
	Mesh->SetAnimInstanceClass(UAnimMontage::StaticClass());
	EXPECT_EQ(Mesh->GetAnimInstance(), nullptr);
	Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	ASSERT_NE(Mesh->GetAnimInstance(), nullptr);
	EXPECT_NE(Mesh->GetAnimInstance(), Anim);
	Mesh->SetAnimInstanceClass(nullptr);
	EXPECT_EQ(Mesh->GetAnimInstance(), nullptr);
}

TEST_F(AnimInstanceTest, PlayAnswersTheLengthOrTheDurationAndRecordsTheCall)
{
	struct FCase
	{
		const char* Name;
		float Length;
		float Rate;
		EMontagePlayReturnType ReturnType;
		float Expected;
		bool bPlays;
	};
	// Duration is length over rate, 1.5 / 2 = 0.75, and rate 0 answers 0 while the montage still
	// counts as playing. A montage without length does not start, yet its call is recorded with
	// the answer 0.
	const FCase Cases[] = {
		{"Length", 1.5f, 2.f, EMontagePlayReturnType::MontageLength, 1.5f, true},
		{"Duration", 1.5f, 2.f, EMontagePlayReturnType::Duration, 0.75f, true},
		{"DurationAtRateZero", 1.5f, 0.f, EMontagePlayReturnType::Duration, 0.f, true},
		{"NoLength", 0.f, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The play below leaves others running, so earlier montages are stopped first. This stop
		// is recorded too, but the play comes after it and is the last entry.
		Anim->Montage_Stop(0.f);
		UAnimMontage* Montage = MakeMontage(Case.Length);

		EXPECT_EQ(Anim->Montage_Play(Montage, Case.Rate, Case.ReturnType, 0.25f, false), Case.Expected);

		EXPECT_EQ(Anim->Montage_IsPlaying(Montage), Case.bPlays);
		const FAnimMontageCall& Call = Anim->GetMontageCalls().Last();
		EXPECT_TRUE(Call.bPlay);
		EXPECT_EQ(Call.Montage, Montage);
		EXPECT_EQ(Call.PlayRate, Case.Rate);
		EXPECT_EQ(Call.ReturnValueType, Case.ReturnType);
		EXPECT_EQ(Call.StartPosition, 0.25f);
		EXPECT_FALSE(Call.bStopAllMontages);
		EXPECT_EQ(Call.ReturnValue, Case.Expected);
	}
	EXPECT_EQ(Anim->Montage_Play(nullptr), 0.f);
	EXPECT_EQ(Anim->GetMontageCalls().Last().Montage, nullptr);
}

TEST_F(AnimInstanceTest, PlayStopsTheOthersOnlyWhenAsked)
{
	UAnimMontage* First = MakeMontage(1.f);
	UAnimMontage* Second = MakeMontage(1.f);
	UAnimMontage* Third = MakeMontage(1.f);
	Anim->Montage_Play(First);
	Anim->Montage_Play(Second, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false);
	EXPECT_TRUE(Anim->Montage_IsPlaying(First));
	EXPECT_EQ(Anim->GetCurrentActiveMontage(), Second);

	Anim->Montage_Play(Third);

	EXPECT_FALSE(Anim->Montage_IsPlaying(First));
	EXPECT_FALSE(Anim->Montage_IsPlaying(Second));
	EXPECT_EQ(Anim->GetCurrentActiveMontage(), Third);
}

TEST_F(AnimInstanceTest, StopTakesOneMontageOrEveryOneAndIsRecorded)
{
	UAnimMontage* First = MakeMontage(1.f);
	UAnimMontage* Second = MakeMontage(1.f);
	Anim->Montage_Play(First);
	Anim->Montage_Play(Second, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false);

	Anim->Montage_Stop(0.5f, Second);
	EXPECT_TRUE(Anim->Montage_IsPlaying(First));
	EXPECT_FALSE(Anim->Montage_IsPlaying(Second));
	EXPECT_EQ(Anim->GetCurrentActiveMontage(), First);
	// This refers to an entry inside the recorded list, so it is read before the next call changes
	// that list.
	const FAnimMontageCall& Stop = Anim->GetMontageCalls().Last();
	EXPECT_FALSE(Stop.bPlay);
	EXPECT_EQ(Stop.Montage, Second);
	EXPECT_EQ(Stop.BlendOutTime, 0.5f);

	Anim->Montage_Stop(0.f);
	EXPECT_FALSE(Anim->Montage_IsPlaying(nullptr));
	EXPECT_EQ(Anim->GetCurrentActiveMontage(), nullptr);
	EXPECT_EQ(Anim->GetMontageCalls().Last().Montage, nullptr);
	// Two plays and two stops.
	EXPECT_EQ(Anim->GetMontageCalls().Num(), 4);
}

TEST_F(AnimInstanceTest, OnlyTheLatestCallsAreKept)
{
	UAnimMontage* Montage = MakeMontage(1.f);
	// The plays fill the list with rates 0, 1, 2 and so on. The stop after them is one call too
	// many, so the entry with rate 0 drops out and rate 1 becomes the first.
	for (int32 Index = 0; Index < UAnimInstance::MaxRecordedMontageCalls; ++Index)
	{
		Anim->Montage_Play(Montage, static_cast<float>(Index));
	}
	Anim->Montage_Stop(0.f);

	ASSERT_EQ(Anim->GetMontageCalls().Num(), UAnimInstance::MaxRecordedMontageCalls);
	EXPECT_EQ(Anim->GetMontageCalls()[0].PlayRate, 1.f);
	EXPECT_FALSE(Anim->GetMontageCalls().Last().bPlay);
}
}
