#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Audio/AudioDevice.h"
#include "Collision/WorldCollision.h"
#include "Components/ArrowComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentTestGame.h"
#include "EngineTestHelpers.h"
#include "Engine/HitResult.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameContentPaths.h"
#include "Gameplay/AIBase.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/Players.h"
#include "Gameplay/SpawnerEnemy.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

namespace
{
using FPool = TArray<TObjectPtr<AAIBase>>;

const FVector ParkedLocation(0.0, 0.0, -3000.0);

// The in-game level's spawner with its pools filled, as the level's start leaves it.
class PooledContentTest : public InGameContentTest
{
protected:
	void SetUp() override
	{
		InGameContentTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		const TArray<AActor*> Spawners = Game.ActorsOf(ASpawnerEnemy::StaticClass());
		ASSERT_EQ(Spawners.Num(), 1);
		Spawner = static_cast<ASpawnerEnemy*>(Spawners[0]);
		Manager = static_cast<AGameManager*>(Game.ActorsOf(AGameManager::StaticClass())[0]);
	}

	FVector ArrowLocation(const TCHAR* Arrow) const
	{
		return PropertyValue<TObjectPtr<UArrowComponent>>(Spawner, Arrow)->GetComponentLocation();
	}

	// Sends the first free member of the kind in at the lane's arrow, as the spawner does.
	AAIBase* Activate(EEnemyType Kind, EMaskType Colour, const TCHAR* Arrow = TEXT("SpawnPoint2"))
	{
		const TCHAR* Pools[] = {TEXT("Enemies"), TEXT("Walls"), TEXT("Hearts")};
		const FPool Pool = PropertyValue<FPool>(Spawner, Pools[static_cast<int32>(Kind)]);
		TArray<bool> WasActive;
		for (const AAIBase* Member : Pool)
		{
			WasActive.Add(Member->GetReallySpawn());
		}
		Spawner->SpawnPooledEnemy(PropertyValue<TObjectPtr<UArrowComponent>>(Spawner, Arrow)->GetComponentTransform(), Colour, Kind);
		for (int32 Index = 0; Index < Pool.Num(); ++Index)
		{
			if (Pool[Index]->GetReallySpawn() && !WasActive[Index])
			{
				return Pool[Index];
			}
		}
		ADD_FAILURE() << "nothing was sent in";
		return nullptr;
	}

	ASpawnerEnemy* Spawner = nullptr;
	AGameManager* Manager = nullptr;
};

TEST_F(PooledContentTest, TheSpawnerStandsUpTheBridgeWithAnArrowOnEachLaneAndItsKillLinePastThePlayer)
{
	EXPECT_EQ(Spawner->GetClass(), ContentClassAt(GamePaths::Spawner));
	EXPECT_EQ(Spawner->GetMoveBridgeRef(), UGameplayStatics::GetActorOfClass(Spawner, AMoveBridge::StaticClass()));
	EXPECT_EQ(PropertyValue<TArray<TSubclassOf<AAIBase>>>(Spawner, "EnemyTypes"),
		TArray<TSubclassOf<AAIBase>>({ContentClassAt(GamePaths::Enemy), ContentClassAt(GamePaths::Wall), ContentClassAt(GamePaths::Heart)}));

	// Lanes 0, 1 and 2 at X +100, 0 and -100, on one segment of the bridge up from the player, so
	// that each step lands on whole segments: Y = 100 past the player, and the end at Y = 1000.
	const double SpawnY = ArrowLocation(TEXT("SpawnPoint1")).Y;
	ExpectVectorNear(ArrowLocation(TEXT("SpawnPoint1")), FVector(100.0, SpawnY, 0.0), 1e-9);
	ExpectVectorNear(ArrowLocation(TEXT("SpawnPoint2")), FVector(0.0, SpawnY, 0.0), 1e-9);
	ExpectVectorNear(ArrowLocation(TEXT("SpawnPoint3")), FVector(-100.0, SpawnY, 0.0), 1e-9);
	EXPECT_LT(SpawnY, -100.0);
	EXPECT_GE(SpawnY, -2400.0);
	EXPECT_EQ(std::fmod(SpawnY, 100.0), 0.0);

	// The kill line starts outside the lanes and crosses them past the player, where stepping
	// actors come to rest between beats.
	const FVector Kill = ArrowLocation(TEXT("KillPoint"));
	EXPECT_GT(Kill.X, 100.0 + 45.0);
	EXPECT_GT(Kill.Y, 100.0);
	EXPECT_LT(Kill.Y, 1000.0);
	EXPECT_EQ(std::fmod(Kill.Y, 100.0), 0.0);
}

TEST_F(PooledContentTest, ThePoolsHoldEveryKindParkedWithTheGameManager)
{
	struct FCase
	{
		const TCHAR* Pool;
		const TCHAR* Class;
		int32 Count;
		EEnemyType Kind;
		EMaskType Colour;
	};
	const FCase Cases[] = {
		{"Enemies", GamePaths::Enemy, 20, EEnemyType::Enemy, EMaskType::Red},
		{"Walls", GamePaths::Wall, 20, EEnemyType::Wall, EMaskType::Red},
		{"Hearts", GamePaths::Heart, 5, EEnemyType::Heart, EMaskType::None},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Pool);
		const FPool Pool = PropertyValue<FPool>(Spawner, Case.Pool);
		ASSERT_EQ(Pool.Num(), Case.Count);
		for (const AAIBase* Member : Pool)
		{
			ASSERT_NE(Member, nullptr);
			EXPECT_EQ(Member->GetClass(), ContentClassAt(Case.Class));
			EXPECT_TRUE(Member->HasActorBegunPlay());
			EXPECT_FALSE(Member->GetReallySpawn());
			EXPECT_EQ(Member->GetActorLocation(), ParkedLocation);
			EXPECT_EQ(Member->GetEnemyActionType(), Case.Kind);
			EXPECT_EQ(IInterfaceInteractionPlayerEnemy::Execute_GetEnemyType(Member), Case.Colour);
			EXPECT_EQ(PropertyValue<TObjectPtr<AGameManager>>(Member, "GameManagerRef").Get(), Manager);
			// Towards the player, one segment a step.
			EXPECT_EQ(PropertyValue<FVector>(Member, "DistanceMove"), FVector(0.0, 100.0, 0.0));
		}
	}
}

TEST_F(PooledContentTest, AnEnemyStepsOneSegmentPerBeatInTheLookOfItsColour)
{
	struct FCase
	{
		EMaskType Colour;
		const TCHAR* Mesh;
	};
	const FCase Cases[] = {
		{EMaskType::Red, GamePaths::EnemyMeshes[0]},
		{EMaskType::Yellow, GamePaths::EnemyMeshes[1]},
		{EMaskType::Pink, GamePaths::EnemyMeshes[2]},
	};
	TArray<AAIBase*> Enemies;
	for (const FCase& Case : Cases)
	{
		AAIBase* Enemy = Activate(EEnemyType::Enemy, Case.Colour);
		ASSERT_NE(Enemy, nullptr);
		EXPECT_EQ(IInterfaceInteractionPlayerEnemy::Execute_GetEnemyType(Enemy), Case.Colour);
		EXPECT_EQ(Enemy->FindComponentByClass<USkeletalMeshComponent>()->GetSkeletalMeshAsset(), ContentAssetAt<USkeletalMesh>(Case.Mesh));
		Enemies.Add(Enemy);
	}

	// Five beats of the music, the first as it starts, each followed by its whole step.
	const double StartY = Enemies[0]->GetActorLocation().Y;
	Manager->StartPlaySound(Manager->MusicBase);
	Game.StepFrames(static_cast<int32>((4.0 * Manager->InitialHeartBeatInterval + 0.3) / FContentTestGame::FrameSeconds));
	for (const AAIBase* Enemy : Enemies)
	{
		EXPECT_EQ(Enemy->GetActorLocation(), FVector(0.0, StartY + 5 * 100.0, 0.0));
	}
	// Each step played the step montage on the body.
	const UAnimInstance* Animation = Enemies[0]->FindComponentByClass<USkeletalMeshComponent>()->GetAnimInstance();
	ASSERT_EQ(Animation->GetMontageCalls().Num(), 5);
	EXPECT_EQ(Animation->GetMontageCalls()[0].Montage, ContentAssetAt<UAnimMontage>(GamePaths::EnemyStepMontage));
}

TEST_F(PooledContentTest, EveryKindBlocksThePlayersAttackAndTheKillLineAndFindsThePlayer)
{
	const FVector Kill = ArrowLocation(TEXT("KillPoint"));
	for (const EEnemyType Kind : {EEnemyType::Enemy, EEnemyType::Wall, EEnemyType::Heart})
	{
		SCOPED_TRACE(static_cast<int32>(Kind));
		AAIBase* Member = Activate(Kind, EMaskType::Red);
		ASSERT_NE(Member, nullptr);

		// One segment in front of the player in the middle lane: the attack's line, 50 up.
		Member->SetActorLocation(FVector(0.0, -100.0, 0.0));
		FHitResult Hit;
		ASSERT_TRUE(WorldLineTraceByChannel(Game.GetWorld(), Hit, FVector(0.0, -36.5, 50.0), FVector(0.0, -146.0, 50.0), ECC_Pawn));
		EXPECT_EQ(HitResultActor(Hit), Member);

		// Half a step from the player in its lane, its probe finds the player.
		Member->SetActorLocation(FVector(0.0, -60.0, 0.0));
		EXPECT_EQ(Member->IsHitByPlayer(), Player);

		// Come to rest on the kill line.
		Member->SetActorLocation(FVector(0.0, Kill.Y, 0.0));
		ASSERT_TRUE(WorldLineTraceByChannel(Game.GetWorld(), Hit, Kill, Kill - FVector(200000.0, 0.0, 0.0), ECC_Pawn));
		EXPECT_EQ(HitResultActor(Hit), Member);
		Member->DeathEnemy();
	}
}

TEST_F(PooledContentTest, AKilledEnemyPlaysItsKillThenLeavesForItsPool)
{
	AAIBase* Enemy = Activate(EEnemyType::Enemy, EMaskType::Pink);
	ASSERT_NE(Enemy, nullptr);
	AudioDeviceOf(Game.GetWorld())->ClearPlayedSounds();

	// The player's attack.
	UGameplayStatics::ApplyDamage(Enemy, 10.f, nullptr, nullptr, nullptr);
	const UAnimInstance* Animation = Enemy->FindComponentByClass<USkeletalMeshComponent>()->GetAnimInstance();
	ASSERT_FALSE(Animation->GetMontageCalls().IsEmpty());
	const auto* Kill = ContentAssetAt<UAnimMontage>(GamePaths::EnemyHitMontage);
	EXPECT_EQ(Animation->GetMontageCalls().Last().Montage, Kill);
	const TArray<FPlayedSound>& Heard = AudioDeviceOf(Game.GetWorld())->GetPlayedSounds();
	ASSERT_EQ(Heard.Num(), 1);
	EXPECT_EQ(Heard[0].Sound.Get(), ContentAssetAt<USoundBase>(GamePaths::EnemyDeathSound));

	// It stays on the bridge while its kill plays, then parks.
	const int32 KillFrames = static_cast<int32>(Kill->GetPlayLength() / FContentTestGame::FrameSeconds);
	Game.StepFrames(KillFrames - 2);
	EXPECT_TRUE(Enemy->GetReallySpawn());
	Game.StepFrames(4);
	EXPECT_FALSE(Enemy->GetReallySpawn());
	EXPECT_EQ(Enemy->GetActorLocation(), ParkedLocation);
}
}
