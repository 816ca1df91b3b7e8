#include "ContentTestGame.h"
#include "Engine/MapRegistry.h"
#include "Engine/World.h"
#include "GameContentPaths.h"
#include "Gameplay/DynamicGameplayCamera.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/Players.h"
#include "Gameplay/SpawnerEnemy.h"
#include "Gameplay/WidgetInWorld.h"
#include "MetasoundSource.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// What a run with the broken content does.
enum class EFaultOutcome
{
	// The manager never starts: no survive time.
	Waits,
	// The run starts and its survive time goes on.
	Runs,
};

struct FFaultCase
{
	const char* Name;
	std::function<void(UWorld&)> Break;
	EFaultOutcome Outcome;
};

template <class T>
T* First(UWorld& World)
{
	for (AActor* Actor : World.GetActors())
	{
		if (Actor->IsA(T::StaticClass()))
		{
			return static_cast<T*>(Actor);
		}
	}
	return nullptr;
}

// The spawner's list of member classes, which only its content sets.
TArray<TSubclassOf<AAIBase>>& EnemyTypesOf(UWorld& World)
{
	UObject* Spawner = First<ASpawnerEnemy>(World);
	const FProperty* Property = Spawner->GetClass()->FindPropertyByName("EnemyTypes");
	return *Property->ContainerPtrToValuePtr<TArray<TSubclassOf<AAIBase>>>(Spawner);
}

template <class T>
std::function<void(UWorld&)> Remove()
{
	return [](UWorld& World) { First<T>(World)->Destroy(); };
}

const FFaultCase FaultCases[] = {
	{"NoGameManager", Remove<AGameManager>(), EFaultOutcome::Waits},
	{"NoPlayer", Remove<APlayers>(), EFaultOutcome::Waits},
	{"NoSpawner", Remove<ASpawnerEnemy>(), EFaultOutcome::Waits},
	{"NoBridge", Remove<AMoveBridge>(), EFaultOutcome::Waits},
	{"NoDisplay", Remove<AWidgetInWorld>(), EFaultOutcome::Waits},
	{"NoCamera", Remove<ADynamicGameplayCamera>(), EFaultOutcome::Runs},
	{"NoMusic", [](UWorld& World) { First<AGameManager>(World)->MusicBase = nullptr; }, EFaultOutcome::Waits},
	{"MusicWithoutTracks",
		[](UWorld& World) { First<AGameManager>(World)->MusicBase = NewObject<UMetaSoundSource>(&World); },
		EFaultOutcome::Runs},
	{"NoEnemyTypes", [](UWorld& World) { EnemyTypesOf(World).Empty(); }, EFaultOutcome::Runs},
	{"NullEnemyType", [](UWorld& World) { EnemyTypesOf(World)[1] = nullptr; }, EFaultOutcome::Runs},
	{"NoHeartSprites", [](UWorld& World) { First<AWidgetInWorld>(World)->HeartSprites.Empty(); }, EFaultOutcome::Runs},
	{"OneHeartSprite", [](UWorld& World) { First<AWidgetInWorld>(World)->HeartSprites.SetNum(1); }, EFaultOutcome::Runs},
	{"NullHeartSprite", [](UWorld& World) { First<AWidgetInWorld>(World)->HeartSprites[0] = nullptr; }, EFaultOutcome::Runs},
};

class FaultMatrixTest : public testing::TestWithParam<FFaultCase>
{
};

TEST_P(FaultMatrixTest, TheRunKeepsGoingOrStaysWaiting)
{
	const FFaultCase& Case = GetParam();
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	// A copy of the in-game level with one thing broken before play begins.
	const FName CopyPath(FString("/Game/Maps/InGame_") + Case.Name);
	if (!FindMap(CopyPath))
	{
		const FMapPopulateFunction Original = *FindMap(GamePaths::InGameMap);
		RegisterMap(CopyPath, [Original, Break = Case.Break](UWorld* World) {
			Original(World);
			Break(*World);
		});
	}
	ASSERT_TRUE(Game.LoadMap(*CopyPath.ToString())) << *Game.GetError();
	if (APlayers* Player = First<APlayers>(*Game.GetWorld()))
	{
		Player->bIsInvincible = true;
	}

	// Ten seconds of play with the lane and mask keys pressed in turn.
	const TCHAR* Keys[] = {"A", "J", "D", "K", "S", "L"};
	for (int32 Press = 0; Press < 60; ++Press)
	{
		Game.PressKey(Keys[Press % 6]);
		Game.StepFrames(8);
	}
	const AGameManager* Manager = First<AGameManager>(*Game.GetWorld());
	const float SurviveTime = Manager ? Manager->SurviveTime : 0.f;
	if (Case.Outcome == EFaultOutcome::Waits)
	{
		EXPECT_EQ(SurviveTime, 0.f);
	}
	else
	{
		EXPECT_GE(SurviveTime, 8.f);
	}
}

INSTANTIATE_TEST_SUITE_P(BrokenContent, FaultMatrixTest, testing::ValuesIn(FaultCases),
	[](const testing::TestParamInfo<FFaultCase>& Info) { return std::string(Info.param.Name); });
}
