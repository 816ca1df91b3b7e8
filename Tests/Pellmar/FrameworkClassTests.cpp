/*
 * Checks the game's framework classes from three sides: their reflection data, the objects they
 * make, and the classes a level gets at start-up. One table of classes drives both the reflection
 * test and the test that makes an object of each row. The game-mode test then runs without project
 * settings and expects the engine's plain classes, while the start-up test runs the engine loop on
 * the project's settings and expects the game's own, first for the main menu and then for the
 * in-game level.
 */
#include "Blueprint/UserWidget.h"
#include "Components/InputComponent.h"
#include "EnhancedInputComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapRegistry.h"
#include "Engine/World.h"
#include "Framework/CustomPlayerController_InGame.h"
#include "Framework/CustomPlayerController_MainMenu.h"
#include "Framework/MasterUI.h"
#include "Framework/VyrGameInstance.h"
#include "Framework/VyrGameMode.h"
#include "Framework/VyrGameMode_IG.h"
#include "Framework/VyrGameMode_MM.h"
#include "Framework/VyrGameState_IG.h"
#include "Framework/VyrGameState_MM.h"
#include "Framework/VyrPlayerState_IG.h"
#include "Framework/VyrPlayerState_MM.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "LaunchEngineLoop.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The flags a row answers for. Class flags are masked with this before the comparison, so flags
// outside it cannot fail a row, while one inside it that the row leaves out must be absent: a
// MasterUI that became abstract would fail.
constexpr EClassFlags InheritedFlags = CLASS_Abstract | CLASS_Config | CLASS_Transient | CLASS_NotPlaceable
	| CLASS_EditInlineNew | CLASS_DefaultToInstanced;
constexpr EClassFlags GameModeFlags = CLASS_Config | CLASS_Transient | CLASS_NotPlaceable;
// Lacks CLASS_Transient, which game modes have; since the comparison is for equality, a transient
// state class fails. The player controllers' rows use it too.
constexpr EClassFlags StateFlags = CLASS_Config | CLASS_NotPlaceable;
constexpr EClassFlags WidgetFlags = CLASS_EditInlineNew | CLASS_DefaultToInstanced;

// What reflection must say of one class; the parents are listed from the nearest upwards.
struct FFrameworkClassCase
{
	// Without the U or A of the C++ name, as reflection stores it.
	const TCHAR* Name;
	// Up to and including the engine base, which lives in EnginePackage.
	TArray<const TCHAR*> Parents;
	const TCHAR* EnginePackage;
	EClassFlags Flags;
	// Null for a class without a config name, which is then compared with an empty FName.
	const TCHAR* ConfigName;
	size_t NumOwnProperties = 0;
};

const FFrameworkClassCase FrameworkClassCases[] = {
	{"VyrGameInstance", {"GameInstance"}, "/Script/Engine", CLASS_Transient, nullptr},
	{"VyrGameMode", {"GameModeBase"}, "/Script/Engine", GameModeFlags, "Game"},
	{"VyrGameMode_IG", {"VyrGameMode", "GameModeBase"}, "/Script/Engine", GameModeFlags, "Game"},
	{"VyrGameMode_MM", {"VyrGameMode", "GameModeBase"}, "/Script/Engine", GameModeFlags, "Game"},
	{"VyrGameState", {"GameStateBase"}, "/Script/Engine", StateFlags, "Game"},
	{"VyrGameState_IG", {"VyrGameState", "GameStateBase"}, "/Script/Engine", StateFlags, "Game"},
	{"VyrGameState_MM", {"VyrGameState", "GameStateBase"}, "/Script/Engine", StateFlags, "Game"},
	{"VyrPlayerState", {"PlayerState"}, "/Script/Engine", StateFlags, "Engine"},
	{"VyrPlayerState_IG", {"VyrPlayerState", "PlayerState"}, "/Script/Engine", StateFlags, "Engine"},
	{"VyrPlayerState_MM", {"VyrPlayerState", "PlayerState"}, "/Script/Engine", StateFlags, "Engine"},
	{"MasterUI", {"UserWidget"}, "/Script/UMG", WidgetFlags, nullptr},
	{"MasterUI_InGame", {"MasterUI", "UserWidget"}, "/Script/UMG", WidgetFlags, nullptr},
	{"MasterUI_Init", {"MasterUI", "UserWidget"}, "/Script/UMG", WidgetFlags, nullptr},
	{"MasterUI_MainMenu", {"MasterUI", "UserWidget"}, "/Script/UMG", WidgetFlags, nullptr},
	{"CustomPlayerController", {"PlayerController"}, "/Script/Engine", StateFlags, "Game", 1},
	{"CustomPlayerController_InGame", {"CustomPlayerController", "PlayerController"}, "/Script/Engine", StateFlags, "Game"},
	{"CustomPlayerController_MainMenu", {"CustomPlayerController", "PlayerController"}, "/Script/Engine", StateFlags, "Game"},
};

// Looks the class up by its path in the game's script package, so a class that is not registered
// there gives null instead of failing to compile.
UClass* GameClass(const TCHAR* Name)
{
	return FindObject<UClass>(*(FString("/Script/Pellmar.") + Name));
}

TEST(FrameworkClassTest, EachClassHasItsParentsFlagsAndCategory)
{
	for (const FFrameworkClassCase& Case : FrameworkClassCases)
	{
		SCOPED_TRACE(Case.Name);
		const UClass* Class = GameClass(Case.Name);
		ASSERT_NE(Class, nullptr);
		EXPECT_TRUE(Class->IsNative());
		const UClass* Parent = Class;
		// Goes up one superclass for each expected name, so the order counts and a class slipped
		// in between fails. For VyrGameMode_IG the steps are VyrGameMode, then GameModeBase.
		for (const TCHAR* Expected : Case.Parents)
		{
			Parent = Parent->GetSuperClass();
			// Fatal, because the next lines dereference Parent; it ends the whole test, not just
			// this row.
			ASSERT_NE(Parent, nullptr);
			EXPECT_EQ(Parent->GetFName(), FName(Expected));
		}
		// After the loop Parent stands on the row's last entry, the engine base, whose outer is
		// its package.
		EXPECT_EQ(Parent->GetOuter()->GetFName(), FName(Case.EnginePackage));
		EXPECT_EQ(Class->GetClassFlags() & InheritedFlags, Case.Flags);
		EXPECT_EQ(Class->GetConfigName(), Case.ConfigName ? FName(Case.ConfigName) : FName());
		EXPECT_EQ(Class->GetOwnProperties().size(), Case.NumOwnProperties);
		EXPECT_TRUE(Class->GetOwnFunctions().empty());
	}
}

TEST(FrameworkClassTest, ControllerHasOnlyItsMappingContext)
{
	const auto& Properties = GameClass(TEXT("CustomPlayerController"))->GetOwnProperties();
	ASSERT_EQ(Properties.size(), 1u);
	const FProperty& Property = *Properties[0];
	EXPECT_EQ(Property.GetFName(), FName("DefaultMappingContext"));
	EXPECT_EQ(Property.GetKind(), EPropertyKind::Object);
	EXPECT_EQ(Property.GetPropertyClass(), FindObject<UClass>("/Script/EnhancedInput.InputMappingContext"));
	// Compared whole, so an additional flag fails as well as a missing one.
	EXPECT_EQ(Property.GetPropertyFlags(), CPF_Edit | CPF_BlueprintVisible);
	EXPECT_EQ(Property.GetAccess(), EPropertyAccess::Public);
}

TEST(FrameworkClassTest, EachClassMakesObjectsOfItsEngineBase)
{
	UWorld* World = UWorld::CreateWorld("FrameworkClassTest");
	for (const FFrameworkClassCase& Case : FrameworkClassCases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = GameClass(Case.Name);
		// An actor has to be spawned into a world; the game instance and the widgets are plain
		// objects and are made without one.
		const UObject* Object = Class->IsChildOf(AActor::StaticClass()) ? static_cast<UObject*>(World->SpawnActor(Class))
																		 : NewObject<UObject>(nullptr, Class);
		ASSERT_NE(Object, nullptr);
		EXPECT_EQ(Object->GetClass(), Class);
	}
	// Destroyed only after the loop, as the actors of all rows share this world.
	World->DestroyWorld();
	// The engine's widget base is abstract; the game's is not.
	EXPECT_EQ(NewObject<UUserWidget>(), nullptr);
	EXPECT_NE(NewObject<UMasterUI>(), nullptr);
}

// Without settings, a game mode of the game's makes exactly what the engine's base makes.
TEST(FrameworkClassTest, GameModesMakeTheEngineBasesObjects)
{
	// One local player serves all three rounds; each round has a world and a controller of its
	// own.
	ULocalPlayer* LocalPlayer = NewObject<UGameInstance>()->CreateLocalPlayer();
	for (UClass* Class : {AVyrGameMode::StaticClass(), AVyrGameMode_IG::StaticClass(), AVyrGameMode_MM::StaticClass()})
	{
		SCOPED_TRACE(*Class->GetName());
		UWorld* World = UWorld::CreateWorld("FrameworkGameModeTest");
		AGameModeBase* GameMode = World->SpawnActor<AGameModeBase>(Class);
		ASSERT_NE(GameMode, nullptr);
		// The test takes the start-up steps itself: the game state first, then the login, which
		// must yield a controller with a player state and a pawn.
		GameMode->InitGameState();
		ASSERT_NE(GameMode->GameState, nullptr);
		// Compares the exact class: IsA would also accept the game's subclasses, which must not
		// appear here.
		EXPECT_EQ(GameMode->GameState->GetClass(), AGameStateBase::StaticClass());
		const APlayerController* Controller = GameMode->LoginLocalPlayer(LocalPlayer, 0);
		ASSERT_NE(Controller, nullptr);
		EXPECT_EQ(Controller->GetClass(), APlayerController::StaticClass());
		ASSERT_NE(Controller->PlayerState, nullptr);
		EXPECT_EQ(Controller->PlayerState->GetClass(), APlayerState::StaticClass());
		ASSERT_NE(Controller->GetPawn(), nullptr);
		EXPECT_EQ(Controller->GetPawn()->GetClass(), APawn::StaticClass());
		World->DestroyWorld();
	}
}

// Derives the folder from this source file's path: /work/Tests/Pellmar/X.cpp gives /work/Settings.
// Searching from the end keeps it right when the checkout itself lies below another Tests folder.
FString ProjectSettingsFolder()
{
	const std::string ThisFile = __FILE__;
	return FString(ThisFile.substr(0, ThisFile.rfind("/Tests/"))) + "/Settings";
}

// The project's own settings: each level gets the variants of its suffix.
TEST(FrameworkStartupTest, ProjectSettingsStartEachLevelWithItsOwnClasses)
{
	for (const TCHAR* Map : {"/Game/Maps/MainMenu", "/Game/Maps/InGame"})
	{
		// The levels only need to exist, so an empty builder will do; a map that is already
		// registered is left as it is.
		if (!FindMap(Map))
		{
			RegisterMap(Map, [](UWorld*) {});
		}
	}
	FEngineLoop Loop;
	FString Error;
	// Init already opens the main menu, so the first round of checks needs no LoadMap.
	ASSERT_TRUE(Loop.Init(ProjectSettingsFolder(), Error)) << *Error;
	EXPECT_TRUE(Loop.GetGameInstance()->IsA<UVyrGameInstance>());
	EXPECT_EQ(DefaultInputComponentClass(), UEnhancedInputComponent::StaticClass());

	EXPECT_TRUE(Loop.GetGameMode()->IsA<AVyrGameMode_MM>());
	EXPECT_TRUE(Loop.GetGameMode()->GameState->IsA<AVyrGameState_MM>());
	APlayerController* Controller = WorldFirstPlayerController(Loop.GetWorld());
	ASSERT_NE(Controller, nullptr);
	EXPECT_TRUE(Controller->IsA<ACustomPlayerController_MainMenu>());
	EXPECT_TRUE(Controller->PlayerState->IsA<AVyrPlayerState_MM>());

	ASSERT_TRUE(Loop.LoadMap("/Game/Maps/InGame", Error)) << *Error;
	EXPECT_TRUE(Loop.GetGameMode()->IsA<AVyrGameMode_IG>());
	EXPECT_TRUE(Loop.GetGameMode()->GameState->IsA<AVyrGameState_IG>());
	// Fetched again, since the controller found before belonged to the main menu's world.
	Controller = WorldFirstPlayerController(Loop.GetWorld());
	ASSERT_NE(Controller, nullptr);
	EXPECT_TRUE(Controller->IsA<ACustomPlayerController_InGame>());
	EXPECT_TRUE(Controller->PlayerState->IsA<AVyrPlayerState_IG>());

	Loop.Exit();
	// The default input component class is global and was changed by the start-up, so it is put
	// back for the tests that follow.
	SetDefaultInputComponentClass(nullptr);
}
}
