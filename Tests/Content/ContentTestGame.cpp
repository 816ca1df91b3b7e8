/*
 * Runs the engine loop inside a test process and gives tests short ways to load a map, step
 * frames, press keys and find actors. Start-up and map loading report through one shared error
 * text, so a test checks each result before it goes on to use the world.
 */
#include "ContentTestGame.h"

#include "Components/InputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/Players.h"
#include "UObject/Class.h"

#include <string>

namespace
{
FString RepositoryFolder()
{
	const std::string ThisFile = __FILE__;
	// The last "/Tests/" is the cut, so "/a/Tests/b/Tests/Content/X.cpp" gives "/a/Tests/b".
	return FString(ThisFile.substr(0, ThisFile.rfind("/Tests/")));
}
}

FContentTestGame::FContentTestGame() : FContentTestGame(ProjectSettingsFolder())
{
}

FContentTestGame::FContentTestGame(const FString& SettingsFolder)
{
	bStarted = Loop.Init(SettingsFolder, Error);
}

FContentTestGame::~FContentTestGame()
{
	Loop.Exit();
	// This default is held outside Loop, so it is cleared here rather than carried into the next
	// game.
	SetDefaultInputComponentClass(nullptr);
}

FString FContentTestGame::ProjectSettingsFolder()
{
	return RepositoryFolder() + "/Settings";
}

FString FContentTestGame::SettingsFixtureFolder(const TCHAR* Name)
{
	return RepositoryFolder() + "/Tests/Content/SettingsFixtures/" + Name;
}

bool FContentTestGame::LoadMap(const TCHAR* MapPath)
{
	return Loop.LoadMap(MapPath, Error);
}

APlayerController* FContentTestGame::GetController() const
{
	return WorldFirstPlayerController(GetWorld());
}

UEnhancedInputLocalPlayerSubsystem* FContentTestGame::GetInput() const
{
	const APlayerController* Controller = GetController();
	const ULocalPlayer* LocalPlayer = Controller ? Controller->ControllerLocalPlayer() : nullptr;
	return LocalPlayer ? LocalPlayer->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>() : nullptr;
}

void FContentTestGame::StepFrames(int32 Count)
{
	for (int32 Frame = 0; Frame < Count; ++Frame)
	{
		FString TickError;
		// A failed tick is recorded without ending the loop, so the remaining frames still run.
		EXPECT_TRUE(Loop.Tick(TickError)) << *TickError;
	}
}

void FContentTestGame::PressKey(const TCHAR* Key)
{
	Loop.HandleKeyEvent(Key, true);
	// The key stays down across one tick before its release, so a press costs two frames.
	StepFrames(1);
	Loop.HandleKeyEvent(Key, false);
	StepFrames(1);
}

TArray<AActor*> FContentTestGame::ActorsOf(const UClass* Class) const
{
	TArray<AActor*> Found;
	for (AActor* Actor : GetWorld()->GetActors())
	{
		if (Actor->GetClass()->IsChildOf(Class))
		{
			Found.Add(Actor);
		}
	}
	return Found;
}

void InGameContentTest::SetUp()
{
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	ASSERT_TRUE(Game.LoadMap(GamePaths::InGameMap)) << *Game.GetError();
	const TArray<AActor*> Players = Game.ActorsOf(APlayers::StaticClass());
	ASSERT_EQ(Players.Num(), 1);
	// The cast holds because ActorsOf returned only this class or its subclasses.
	Player = static_cast<APlayers*>(Players[0]);
}

void InGameContentTest::KeepPlayerAlive() const
{
	Player->bIsInvincible = true;
}
