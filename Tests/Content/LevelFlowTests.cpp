#include "ContentTestGame.h"
#include "EngineTestHelpers.h"
#include "GameContentPaths.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/GameManager.h"

#include <gtest/gtest.h>

namespace
{
TEST(LevelFlowTest, EnterOnTheMainMenuOpensTheInGameLevel)
{
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	ASSERT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::MainMenuMap));

	// The run's keys do nothing on the menu.
	for (const TCHAR* Key : {"A", "J", "SpaceBar"})
	{
		Game.PressKey(Key);
		EXPECT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::MainMenuMap)) << Key;
	}

	Game.PressKey("Enter");
	EXPECT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::InGameMap));
	ASSERT_NE(Game.GetController(), nullptr);
	EXPECT_EQ(Game.GetController()->GetClass(), ContentClassAt(GamePaths::InGamePlayerController));
	EXPECT_EQ(Game.ActorsOf(AGameManager::StaticClass()).Num(), 1);
}

TEST(LevelFlowTest, TheEndOfARunReturnsToTheMainMenuOnceTheMusicHasFaded)
{
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	ASSERT_TRUE(Game.LoadMap(GamePaths::InGameMap)) << *Game.GetError();
	AGameManager* Manager = static_cast<AGameManager*>(Game.ActorsOf(AGameManager::StaticClass())[0]);
	Game.StepFrames(30);

	// What the end of a run tells content; the music's fade takes 2 s.
	Manager->OnEndGame.BroadcastDynamicMulticast();
	Game.StepFrames(114);
	EXPECT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::InGameMap));
	Game.StepFrames(12);
	EXPECT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::MainMenuMap));
	ASSERT_NE(Game.GetController(), nullptr);
	EXPECT_EQ(Game.GetController()->GetClass(), ContentClassAt(GamePaths::MainMenuPlayerController));

	// And from the menu, the next run.
	Game.PressKey("Enter");
	EXPECT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::InGameMap));
}
}
