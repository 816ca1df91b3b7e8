#include "Components/TextRenderComponent.h"
#include "ContentTestGame.h"
#include "EngineTestHelpers.h"
#include "GameContentPaths.h"
#include "GameFramework/PlayerController.h"
#include "DisplayReport.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "TerminalProjection.h"

#include <gtest/gtest.h>

namespace
{
// The menu shows the game's name and how to start, in front of its view.
TEST(LevelFlowTest, TheMainMenuShowsTheTitleAndTheStartKey)
{
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	const TArray<AActor*> Titles = Game.ActorsOf(ContentClassAt(GamePaths::MenuTitle));
	ASSERT_EQ(Titles.Num(), 1);
	TArray<FString> Texts;
	const FTerminalView View = FindTerminalView(Game.GetWorld());
	for (const UActorComponent* Component : Titles[0]->GetComponents())
	{
		if (const auto* Text = Cast<UTextRenderComponent>(Component))
		{
			Texts.Add(Text->Text.ToString());
			EXPECT_GT((Text->GetComponentLocation() - View.Location) | View.Forward, 0.0) << *Text->Text.ToString();
		}
	}
	EXPECT_EQ(Texts, TArray<FString>({"PELLMAR", "Press Enter to play"}));
}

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

	// The end of the run, as the last life lost ends it; the music's fade takes 2 s.
	Manager->TryEndGame();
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

// With no input the player loses every life to what reaches it, the run ends by itself, the display
// keeps its last texts through the fade, and the menu follows.
TEST(LevelFlowTest, ARunWithoutInputEndsByItselfAndTheMenuFollows)
{
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	Game.PressKey("Enter");
	ASSERT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::InGameMap));
	const APlayers* Player = static_cast<APlayers*>(Game.ActorsOf(APlayers::StaticClass())[0]);
	ASSERT_TRUE(Player->bIsAlive);

	TArray<FString> AtTheEnd;
	TArray<FString> LastShown;
	constexpr int32 MaxFrames = 120 * 60;
	int32 Frame = 0;
	for (; Frame < MaxFrames && Game.GetLoop().GetCurrentMap() == FName(GamePaths::InGameMap); ++Frame)
	{
		ASSERT_TRUE(ReadShownValues(Game.GetWorld(), GameDisplayLayout(), LastShown));
		if (AtTheEnd.IsEmpty() && !Player->bIsAlive)
		{
			AtTheEnd = LastShown;
		}
		Game.StepFrames(1);
	}
	ASSERT_LT(Frame, MaxFrames);
	EXPECT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::MainMenuMap));
	ASSERT_FALSE(AtTheEnd.IsEmpty());
	EXPECT_EQ(AtTheEnd.Last(), FString("hearts=HeartLost,HeartLost,HeartLost"));
	// The survive time stood still from the end on; nothing else changed either without input.
	EXPECT_EQ(LastShown, AtTheEnd);
	EXPECT_NE(AtTheEnd[0], FString("time=\"00:00\""));
}
}
