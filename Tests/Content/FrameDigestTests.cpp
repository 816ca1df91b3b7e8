/*
 * Tests DigestFrame by taking a digest, changing one thing and taking it again. The first test
 * does so in a run of the in-game level and steps no frame between the two digests, so only the
 * change can explain a difference. The second works on the menu, where the digest of a silent
 * frame is the baseline that each sound must leave and then return to.
 */
#include "ContentTestGame.h"
#include "Engine/World.h"
#include "FrameDigest.h"
#include "GameContentPaths.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
using FrameDigestTest = InGameContentTest;

// Each thing the digest holds changes it, down to a single bit of a coordinate.
TEST_F(FrameDigestTest, EveryTransformCounterAndLifeCountsToTheLastBit)
{
	Game.StepFrames(60);
	const TArray<AActor*> Managers = Game.ActorsOf(AGameManager::StaticClass());
	ASSERT_EQ(Managers.Num(), 1);
	AGameManager* Manager = static_cast<AGameManager*>(Managers[0]);
	// Moves to the next representable double, the smallest change there is, so a digest that
	// rounded or narrowed the coordinate to float would miss it.
	const auto Nudged = [](double Value) { return std::nextafter(Value, std::numeric_limits<double>::infinity()); };
	struct FCase
	{
		const char* Name;
		std::function<void()> Change;
	};
	const FCase Cases[] = {
		{"location",
			[&]
			{
				FVector Location = Player->GetActorLocation();
				Location.Z = Nudged(Location.Z);
				Player->SetActorLocation(Location);
			}},
		{"rotation",
			[&]
			{
				FRotator Rotation = Player->GetActorRotation();
				Rotation.Roll = Nudged(Rotation.Roll);
				Player->SetActorRotation(Rotation);
			}},
		{"scale",
			[&]
			{
				FVector Scale = Player->GetActorScale3D();
				Scale.Y = Nudged(Scale.Y);
				Player->SetActorScale3D(Scale);
			}},
		{"score", [&] { ++Manager->Scoring; }},
		{"multiplier", [&] { Manager->Multiplicator += 0.25f; }},
		{"lives", [&] { --Player->Live; }},
	};
	// The changes are not undone and pile up on the same world, so Before is taken afresh for each
	// case.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const uint64 Before = DigestFrame(*Game.GetWorld());
		Case.Change();
		EXPECT_NE(DigestFrame(*Game.GetWorld()), Before);
	}
}

// On the menu nothing moves, so only the sounds of a frame tell one frame from another: each
// started sound counts in the frame it starts in, by its asset, volume and pitch, and not after.
TEST(FrameDigestSoundTest, ASoundCountsInTheFrameItStartsByAssetVolumeAndPitch)
{
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	Game.StepFrames(60);
	const uint64 Quiet = DigestFrame(*Game.GetWorld());
	Game.StepFrames(1);
	// Guards the baseline: if two silent frames differed, the comparisons below would prove
	// nothing about sounds.
	ASSERT_EQ(DigestFrame(*Game.GetWorld()), Quiet);

	struct FCase
	{
		const char* Name;
		const TCHAR* Sound;
		float Volume;
		float Pitch;
	};
	const FCase Cases[] = {
		{"combo", GamePaths::ComboSound, 1.f, 1.f},
		{"another asset", GamePaths::ComboBreakSound, 1.f, 1.f},
		{"quieter", GamePaths::ComboSound, 0.5f, 1.f},
		{"higher", GamePaths::ComboSound, 1.f, 1.25f},
	};
	TArray<uint64> Digests;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UGameplayStatics::PlaySound2D(Game.GetWorld(), ContentAssetAt<USoundBase>(Case.Sound), Case.Volume, Case.Pitch);
		const uint64 Digest = DigestFrame(*Game.GetWorld());
		EXPECT_NE(Digest, Quiet);
		// Each later case differs from the first in one field only, so a digest that left out the
		// asset, volume or pitch would repeat here.
		EXPECT_FALSE(Digests.Contains(Digest));
		Digests.Add(Digest);
		Game.StepFrames(1);
		EXPECT_EQ(DigestFrame(*Game.GetWorld()), Quiet);
	}
}
}
