/*
 * Starts the engine loop from folders of ini files and checks which classes, map and actors
 * result, then how bad settings are reported; the last tests feed the config parser text directly.
 * A good start runs from Init through the default map to a game mode, player controller and pawn,
 * each checked against the class the settings name. The maps and the content class must be
 * registered before Init, which refuses names it does not know. Error texts are compared in full,
 * so rewording a message means changing the tables here.
 */
#include "Components/InputComponent.h"
#include "ConfigFile.h"
#include "EnhancedInputComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapRegistry.h"
#include "Engine/World.h"
#include "Fixtures/FrameworkTestGameInstance.h"
#include "Fixtures/FrameworkTestGameMode.h"
#include "Fixtures/FrameworkTestGameState.h"
#include "Fixtures/FrameworkTestPlayerController.h"
#include "Fixtures/FrameworkTestPlayerState.h"
#include "Fixtures/InputTestPawn.h"
#include "GameFramework/AutoPossessSubsystem.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "LaunchEngineLoop.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr const TCHAR* PlayerMap = "/Game/Tests/SettingsPlayerMap";
constexpr const TCHAR* EmptyMap = "/Game/Tests/SettingsEmptyMap";

// Finds the fixtures beside this source file by cutting __FILE__ at its last slash: with
// /src/Tests/Engine/SettingsTests.cpp, "Good" gives /src/Tests/Engine/SettingsFixtures/Good. The
// path must use forward slashes and still be reachable at run time.
FString FixtureFolder(const TCHAR* Name)
{
	const std::string ThisFile = __FILE__;
	return FString(ThisFile.substr(0, ThisFile.rfind('/'))) + "/SettingsFixtures/" + Name;
}

// What the fixtures name: two maps (one placing a pawn for player 0) and a content game mode.
class SettingsTest : public testing::Test
{
protected:
	// Runs once before the first test of the suite. The registrations are not undone afterwards.
	static void SetUpTestSuite()
	{
		RegisterMap(PlayerMap, [](UWorld* World) { MarkPawnForPlayer(World->SpawnActor<AInputTestPawn>(), 0); });
		RegisterMap(EmptyMap, [](UWorld*) {});
		// The class may already be there, for instance when the tests are repeated in one process,
		// and it is then kept instead of being made twice.
		if (!FindObject<UClass>("/Game/Tests/BP_FrameworkTestGameMode.BP_FrameworkTestGameMode_C"))
		{
			CreateContentClass("/Game/Tests/BP_FrameworkTestGameMode", "BP_FrameworkTestGameMode_C",
				AFrameworkTestGameMode::StaticClass());
		}
	}
	// Also runs after a failed assertion, so Exit can meet a loop that did not finish Init. The
	// default input component class is set outside the loop and would carry over into later tests
	// if it were not reset.
	void TearDown() override
	{
		Loop.Exit();
		SetDefaultInputComponentClass(nullptr);
	}

	// Each test gets a new fixture object and with it a loop that has not been started.
	FEngineLoop Loop;
};

TEST_F(SettingsTest, StartUpLoadsTheDefaultMapWithItsClasses)
{
	FString Error;
	ASSERT_TRUE(Loop.Init(FixtureFolder("Good"), Error)) << *Error;

	UGameInstance* GameInstance = Loop.GetGameInstance();
	ASSERT_NE(GameInstance, nullptr);
	EXPECT_EQ(GameInstance->GetClass(), UFrameworkTestGameInstance::StaticClass());
	ASSERT_EQ(GameInstance->GetLocalPlayers().Num(), 1);
	ULocalPlayer* LocalPlayer = GameInstance->GetLocalPlayers()[0];

	// The map's own game mode, a content class, with its parent's class settings under its own.
	AGameModeBase* GameMode = Loop.GetGameMode();
	ASSERT_NE(GameMode, nullptr);
	EXPECT_EQ(GameMode->GetClass()->GetPathName(), FString("/Game/Tests/BP_FrameworkTestGameMode.BP_FrameworkTestGameMode_C"));
	ASSERT_NE(GameMode->GameState, nullptr);
	EXPECT_EQ(GameMode->GameState->GetClass(), AFrameworkTestGameState::StaticClass());

	APlayerController* Controller = WorldFirstPlayerController(Loop.GetWorld());
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetClass(), AFrameworkTestPlayerController::StaticClass());
	ASSERT_NE(Controller->PlayerState, nullptr);
	EXPECT_EQ(Controller->PlayerState->GetClass(), AFrameworkTestPlayerState::StaticClass());
	// The link between controller and local player is checked from both ends.
	EXPECT_EQ(Controller->ControllerLocalPlayer(), LocalPlayer);
	EXPECT_EQ(LocalPlayer->PlayerController.Get(), Controller);
	EXPECT_TRUE(Controller->HasActorBegunPlay());
	ASSERT_NE(Controller->InputComponent, nullptr);
	EXPECT_TRUE(Controller->InputComponent->IsA<UEnhancedInputComponent>());

	// The level's marked pawn, not a new one: the game mode names no pawn class.
	AInputTestPawn* Pawn = Cast<AInputTestPawn>(Controller->GetPawn());
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->Controller, Controller);
	// Exactly one entry: the pawn was given its input component once, not again on a second
	// possession.
	ASSERT_EQ(Pawn->GivenInputComponents.Num(), 1);
	EXPECT_TRUE(Pawn->GivenInputComponents[0]->IsA<UEnhancedInputComponent>());
	// Counts every pawn in the world, because a default pawn spawned beside the marked one would
	// not show through the controller.
	int32 Pawns = 0;
	for (AActor* Actor : Loop.GetWorld()->GetActors())
	{
		Pawns += Actor->IsA<APawn>() ? 1 : 0;
	}
	EXPECT_EQ(Pawns, 1);

	EXPECT_FLOAT_EQ(Loop.GetFixedDeltaSeconds(), 1.f / 50.f);
	ASSERT_TRUE(Loop.Tick(Error)) << *Error;
	ASSERT_TRUE(Loop.Tick(Error)) << *Error;
	// Two ticks of 1/50 s put the world clock at 0.04 s.
	EXPECT_NEAR(Loop.GetWorld()->WorldClockSeconds, 2.0 / 50.0, 1e-6);
}

TEST_F(SettingsTest, AMapWithoutItsOwnGameModeUsesTheGlobalDefault)
{
	FString Error;
	ASSERT_TRUE(Loop.Init(FixtureFolder("Good"), Error)) << *Error;
	// Held weakly because loading another map ends this controller's life, and a raw pointer could
	// not be tested afterwards. The local player belongs to the game instance and is expected to
	// be the same object after the load.
	const TWeakObjectPtr<APlayerController> FirstController = WorldFirstPlayerController(Loop.GetWorld());
	ULocalPlayer* LocalPlayer = Loop.GetGameInstance()->GetLocalPlayers()[0];

	ASSERT_TRUE(Loop.LoadMap(EmptyMap, Error)) << *Error;
	EXPECT_FALSE(FirstController.IsValid());
	EXPECT_EQ(Loop.GetGameMode()->GetClass(), AGameModeBase::StaticClass());
	APlayerController* Controller = WorldFirstPlayerController(Loop.GetWorld());
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetClass(), APlayerController::StaticClass());
	EXPECT_EQ(Controller->ControllerLocalPlayer(), LocalPlayer);
	// Nothing is marked, so the engine's default pawn class is spawned.
	ASSERT_NE(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Controller->GetPawn()->GetClass(), APawn::StaticClass());

	// An unregistered map makes LoadMap return false with a reason in Error.
	EXPECT_FALSE(Loop.LoadMap("/Game/Tests/NoSuchMap", Error));
	EXPECT_STREQ(*Error, "No map is registered as /Game/Tests/NoSuchMap");
}

// Expected is the part of the message after the file path. It starts with the line number where
// there is a line to blame, and with a plain colon where there is none.
struct FBadSettingsCase
{
	const TCHAR* Folder;
	const TCHAR* File;
	const TCHAR* Expected;
};

TEST_F(SettingsTest, BadSettingsStopStartUpNamingFileLineAndReason)
{
	// A maps section without GameDefaultMap is reported at the line of its header, while a file
	// without that section has no line to give.
	const FBadSettingsCase Cases[] = {
		{"NoSuchFolder", "DefaultEngine.ini", ": cannot be read"},
		{"MalformedLine", "DefaultEngine.ini", ":2: malformed line (expected [Section], Key=Value or a ; comment)"},
		{"UnknownClass", "DefaultEngine.ini", ":2: GameInstanceClass: unknown class \"/Script/Engine.NoSuchGameInstance\""},
		{"UnfitClass", "DefaultEngine.ini", ":3: GlobalDefaultGameMode: /Script/Engine.GameInstance does not derive from GameModeBase"},
		{"AbstractClass", "DefaultEngine.ini",
			":3: GlobalDefaultGameMode: /Script/EngineTestsFixtures.FrameworkTestAbstractGameMode is abstract"},
		{"UnknownMap", "DefaultEngine.ini", ":2: GameDefaultMap: unknown map \"/Game/Maps/Nowhere\""},
		{"UnknownMapOverride", "DefaultEngine.ini", ":4: [/Game/Maps/Nowhere WorldSettings]: unknown map \"/Game/Maps/Nowhere\""},
		{"MissingDefaultMap", "DefaultEngine.ini", ":1: GameDefaultMap is not set in [/Script/EngineSettings.GameMapsSettings]"},
		{"NoMapsSection", "DefaultEngine.ini", ": GameDefaultMap is not set in [/Script/EngineSettings.GameMapsSettings]"},
		{"UnknownSetting", "DefaultEngine.ini", ":2: unknown setting GameDefaultMapp in [/Script/EngineSettings.GameMapsSettings]"},
		{"UnknownSection", "DefaultEngine.ini", ":4: unknown section [/Script/Engine.RendererSettings]"},
		{"BadFrameRate", "DefaultEngine.ini", ":5: FixedFrameRate: \"0\" is not a number of frames per second above 0"},
		{"UnfitGameModeSetting", "DefaultGame.ini",
			":3: PlayerControllerClass: /Script/EngineTestsFixtures.FrameworkTestPlayerState does not derive from PlayerController"},
		{"UnknownGameModeSection", "DefaultGame.ini", ":2: [/Script/Engine.NoSuchGameMode] names an unknown class"},
		{"UnfitInputComponent", "DefaultInput.ini",
			":2: DefaultInputComponentClass: /Script/Engine.ActorComponent does not derive from InputComponent"},
	};
	for (const FBadSettingsCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Folder);
		// Each case has its own loop, so nothing left from one failed start can affect the next.
		FEngineLoop BadLoop;
		FString Error;
		EXPECT_FALSE(BadLoop.Init(FixtureFolder(Case.Folder), Error));
		EXPECT_STREQ(*Error, *(FixtureFolder(Case.Folder) + "/" + Case.File + Case.Expected));
		// A failed Init must leave neither a game instance nor a world behind.
		EXPECT_EQ(BadLoop.GetGameInstance(), nullptr);
		EXPECT_EQ(BadLoop.GetWorld(), nullptr);
	}
}

// Whichever constructor a game mode class runs, it starts with the engine's classes; the fixture
// declares none, so it runs the base's default constructor.
TEST(GameModeBaseTest, EveryGameModeStartsWithTheEngineClasses)
{
	// The world is made directly, without an engine loop, so this test loads no settings.
	UWorld* World = UWorld::CreateWorld("GameModeBaseTest");
	for (UClass* Class : {AGameModeBase::StaticClass(), AFrameworkTestGameMode::StaticClass()})
	{
		SCOPED_TRACE(*Class->GetName());
		const AGameModeBase* GameMode = World->SpawnActor<AGameModeBase>(Class);
		ASSERT_NE(GameMode, nullptr);
		EXPECT_EQ(GameMode->GameStateClass.Get(), AGameStateBase::StaticClass());
		EXPECT_EQ(GameMode->PlayerStateClass.Get(), APlayerState::StaticClass());
		EXPECT_EQ(GameMode->PlayerControllerClass.Get(), APlayerController::StaticClass());
		EXPECT_EQ(GameMode->DefaultPawnClass.Get(), APawn::StaticClass());
	}
	World->DestroyWorld();
}

// Name labels the case in failure output; Text is the whole file content and Expected the whole
// message.
struct FParseCase
{
	const char* Name;
	const TCHAR* Text;
	const TCHAR* Expected;
};

TEST(ConfigFileTest, MalformedTextIsRefusedWithItsLine)
{
	const FParseCase Cases[] = {
		{"a line without =", "[A]\nKey Value\n", "Test.ini:2: malformed line (expected [Section], Key=Value or a ; comment)"},
		{"a key that is no name", "[A]\n+Key=Value\n", "Test.ini:2: malformed line (expected [Section], Key=Value or a ; comment)"},
		{"an empty key", "[A]\n=Value\n", "Test.ini:2: malformed line (expected [Section], Key=Value or a ; comment)"},
		{"an unclosed header", "\n[A\n", "Test.ini:2: malformed section header (expected [Name])"},
		{"an empty header", "[ ]\n", "Test.ini:1: malformed section header (expected [Name])"},
		{"a setting before any section", "; first\nKey=Value\n", "Test.ini:2: Key is set outside any [Section]"},
		{"a key set twice", "[A]\nKey=1\n\n[B]\n[A]\nkey=2\n", "Test.ini:6: Key is set twice in [A] (first on line 2)"},
	};
	for (const FParseCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FConfigFile File;
		FString Error;
		EXPECT_FALSE(FConfigFile::Parse("Test.ini", Case.Text, File, Error));
		EXPECT_STREQ(*Error, Case.Expected);
	}
}

TEST(ConfigFileTest, SectionsKeepTheirEntriesInOrder)
{
	FConfigFile File;
	FString Error;
	const TCHAR* Text = "; comment\r\n\r\n[ A ]\r\n Key = Some Value \r\nEmpty=\n[B]\nOther=x=y\n[A]\nLast=1";
	ASSERT_TRUE(FConfigFile::Parse("Test.ini", Text, File, Error)) << *Error;
	// The second [A] adds to the first instead of making a third section, and the section keeps
	// the line of its first header.
	ASSERT_EQ(File.Sections.Num(), 2);
	const FConfigSection& A = File.Sections[0];
	EXPECT_EQ(A.Name, FString("A"));
	EXPECT_EQ(A.Line, 3);
	ASSERT_EQ(A.Entries.Num(), 3);
	EXPECT_EQ(A.Entries[0].Key, FString("Key"));
	EXPECT_EQ(A.Entries[0].Value, FString("Some Value"));
	EXPECT_EQ(A.Entries[0].Line, 4);
	// A key with nothing after the = is kept as an entry with an empty value.
	EXPECT_EQ(A.Entries[1].Value, FString(""));
	EXPECT_EQ(A.Entries[2].Key, FString("Last"));
	EXPECT_EQ(A.Entries[2].Line, 9);
	ASSERT_EQ(File.Sections[1].Entries.Num(), 1);
	// Only the first = separates key from value; later ones belong to the value.
	EXPECT_EQ(File.Sections[1].Entries[0].Value, FString("x=y"));
}

TEST(ConfigFileTest, AByteOrderMarkBeforeTheFirstLineIsSkipped)
{
	FConfigFile File;
	FString Error;
	ASSERT_TRUE(FConfigFile::Parse("Test.ini", "\xEF\xBB\xBF[A]\nKey=1\n", File, Error)) << *Error;
	ASSERT_EQ(File.Sections.Num(), 1);
	EXPECT_EQ(File.Sections[0].Name, FString("A"));
	EXPECT_EQ(File.Sections[0].Line, 1);
	ASSERT_EQ(File.Sections[0].Entries.Num(), 1);
	EXPECT_EQ(File.Sections[0].Entries[0].Line, 2);
}
}
