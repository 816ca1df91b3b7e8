/*
 * Checks that start-up and level loading pick the content classes the settings name, and that
 * missing content stops them with an exact message. The level test starts one game, checks the
 * main menu, then loads the in-game map into the same game and checks it against a second table.
 * The failure tests use engine loops and content builders of their own and compare whole error
 * strings, so wording, order and separators all count.
 */
#include "ContentBuilder.h"
#include "ContentTestGame.h"
#include "EngineTestHelpers.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Framework/CustomPlayerController.h"
#include "GameContentPaths.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "Gameplay/GameManager.h"
#include "InputMappingContext.h"
#include "UObject/ContentMount.h"

#include <gtest/gtest.h>

namespace
{
struct FLevelClasses
{
	const TCHAR* Map;
	const TCHAR* GameMode;
	const TCHAR* GameState;
	const TCHAR* PlayerState;
	const TCHAR* PlayerController;
	const TCHAR* MappingContext;
};

// The assertions leave only this helper, so the calling test goes on after a failure here. Classes
// are compared for equality: a parent or a child of the content class does not pass.
void ExpectLevelClasses(const FContentTestGame& Game, const FLevelClasses& Level)
{
	const AGameModeBase* GameMode = Game.GetLoop().GetGameMode();
	ASSERT_NE(GameMode, nullptr);
	EXPECT_EQ(GameMode->GetClass(), ContentClassAt(Level.GameMode));
	ASSERT_NE(GameMode->GameState, nullptr);
	EXPECT_EQ(GameMode->GameState->GetClass(), ContentClassAt(Level.GameState));
	const APlayerController* Controller = Game.GetController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetClass(), ContentClassAt(Level.PlayerController));
	ASSERT_NE(Controller->PlayerState, nullptr);
	EXPECT_EQ(Controller->PlayerState->GetClass(), ContentClassAt(Level.PlayerState));

	// The controller installs its level's mapping context, as the in-game one must for the pawn's actions.
	const auto* MappingContext = ContentAssetAt<UInputMappingContext>(Level.MappingContext);
	ASSERT_NE(MappingContext, nullptr);
	EXPECT_EQ(Cast<ACustomPlayerController>(Controller)->DefaultMappingContext.Get(), MappingContext);
	bool bApplied = false;
	for (const FAppliedMappingContext& Applied : Game.GetInput()->GetAppliedMappingContexts())
	{
		// One entry must match in both context and priority; other contexts may be applied beside
		// it.
		bApplied = bApplied || (Applied.MappingContext == MappingContext && Applied.Priority == 0);
	}
	EXPECT_TRUE(bApplied);
}

TEST(ContentStartupTest, TheGameContentIsMountedAtStartUp)
{
	EXPECT_TRUE(IsContentMounted("/Game/"));
}

TEST(ContentStartupTest, EachLevelStartsWithTheContentClassesTheSettingsName)
{
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	EXPECT_EQ(Game.GetLoop().GetSettings().GameDefaultMap, FName(GamePaths::MainMenuMap));
	const FLevelClasses MainMenu = {GamePaths::MainMenuMap, GamePaths::MainMenuGameMode, GamePaths::MainMenuGameState,
		GamePaths::MainMenuPlayerState, GamePaths::MainMenuPlayerController, GamePaths::MainMenuMappingContext};
	const FLevelClasses InGame = {GamePaths::InGameMap, GamePaths::InGameGameMode, GamePaths::InGameGameState,
		GamePaths::InGamePlayerState, GamePaths::InGamePlayerController, GamePaths::InGameMappingContext};
	{
		SCOPED_TRACE("main menu");
		ExpectLevelClasses(Game, MainMenu);
		// The menu has no avatar.
		EXPECT_EQ(Game.GetController()->GetPawn(), nullptr);
	}
	// The same game changes level, so classes left over from the main menu would fail the second
	// table.
	ASSERT_TRUE(Game.LoadMap(GamePaths::InGameMap)) << *Game.GetError();
	{
		SCOPED_TRACE("in game");
		ExpectLevelClasses(Game, InGame);
	}
	// The in-game level places the player's pawn and has the player control it.
	ASSERT_NE(Game.GetController()->GetPawn(), nullptr);
	EXPECT_EQ(Game.GetController()->GetPawn()->GetClass(), ContentClassAt(GamePaths::Player));
}

TEST(ContentStartupTest, SettingsThatNameMissingContentStopStartUp)
{
	// Expected starts at the colon after the file name. For MissingLevel the whole message is the
	// folder, then "/DefaultEngine.ini", then ":5: GameDefaultMap: unknown map" and the quoted
	// path.
	struct FCase
	{
		const TCHAR* Folder;
		const TCHAR* File;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{"MissingGameModeClass", "DefaultEngine.ini",
			":4: GlobalDefaultGameMode: unknown class \"/Game/Blueprints/Framework/BP_GameMode_Gone.BP_GameMode_Gone_C\""},
		{"MissingLevel", "DefaultEngine.ini", ":5: GameDefaultMap: unknown map \"/Game/Maps/Credits\""},
		{"MissingControllerClass", "DefaultGame.ini",
			":12: PlayerControllerClass: unknown class "
			"\"/Game/Blueprints/Framework/BP_PlayerController_Gone.BP_PlayerController_Gone_C\""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Folder);
		// A new loop for each case keeps one failed start from affecting the next.
		FEngineLoop Loop;
		FString Error;
		const FString Folder = FContentTestGame::SettingsFixtureFolder(Case.Folder);
		EXPECT_FALSE(Loop.Init(Folder, Error));
		EXPECT_EQ(Error, Folder + "/" + Case.File + Case.Expected);
		// A refused start must leave no world behind.
		EXPECT_EQ(Loop.GetWorld(), nullptr);
	}
}

// Content that names what is not there fails its mount, and start-up with it, saying what and where.
TEST(ContentStartupTest, ContentThatCannotBeMadeReportsEveryReason)
{
	// Each refused request returns at once and leaves its reason with the builder, so one run can
	// report them all; Finish then hands them over together.
	FContentBuilder Content;
	EXPECT_EQ(Content.Find<UStaticMesh>("/Game/Meshes/SM_Missing"), nullptr);
	// The game's content, mounted at start-up, already has a mesh at this path, whereas the next
	// path lies outside the game's root.
	EXPECT_EQ(Content.NewAsset<UStaticMesh>(GamePaths::NormalSegmentMeshes[0]), nullptr);
	EXPECT_EQ(Content.NewAsset<UStaticMesh>("/Elsewhere/SM_Outside"), nullptr);
	EXPECT_EQ(Content.NewClass(GamePaths::GameManager, AGameManager::StaticClass()), nullptr);
	// The class exists but does not derive from the player controller, which counts as not found.
	EXPECT_EQ(Content.FindClass(GamePaths::GameManager, APlayerController::StaticClass()), nullptr);
	UClass* GameManager = ContentClassAt(GamePaths::GameManager);
	Content.SetDefault(GameManager, "MusicBase", 1.0f);
	// The one request here that succeeds: it adds nothing to the expected message, which has eight
	// reasons for nine requests.
	Content.ContentProperty<int32>(GameManager, "Scoring");
	Content.ContentProperty<int32>(GameManager, "Nothing");
	// The empty function leaves the path as the only ground for refusal, since the in-game map is
	// registered already.
	Content.AddMap(GamePaths::InGameMap, [](UWorld*) {});

	FString Error;
	EXPECT_FALSE(Content.Finish(Error));
	const FString ClassPath = FContentBuilder::ClassPath(GamePaths::GameManager);
	// Reasons come in the order of the requests, joined by "; " with none after the last. Asset
	// and class requests are reported under the path as given, property requests under the class
	// path.
	EXPECT_EQ(Error,
		FString("/Game/Meshes/SM_Missing: no such StaticMesh; ")
			+ "/Game/Meshes/Bridge/SM_Bridge_Normal_01: cannot make an asset there; "
			+ "/Elsewhere/SM_Outside: cannot make an asset there; "
			+ "/Game/Blueprints/BP_GameManager: cannot make a class there from GameManager; "
			+ "/Game/Blueprints/BP_GameManager: no class of PlayerController; "
			+ ClassPath + ": no property MusicBase of that type; "
			+ ClassPath + ": no property Nothing of that type; "
			+ "/Game/Maps/InGame: cannot register the map");

	// A builder that was asked for nothing finishes well, which ties the failure above to the
	// recorded reasons. Only the result is checked, not the string, which was filled by the first
	// builder.
	FContentBuilder Nothing;
	EXPECT_TRUE(Nothing.Finish(Error));
}
}
