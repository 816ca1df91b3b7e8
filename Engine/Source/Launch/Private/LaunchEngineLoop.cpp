/*
 * Starts the game, steps it frame by frame and moves it between maps. PreInit must run before
 * Init, which looks up by name the classes and maps that PreInit makes known. The game instance
 * and its local players outlive each world, while the world and its game mode are replaced by
 * LoadMap. Key events wait in a queue until the input phase of the next frame.
 */
#include "LaunchEngineLoop.h"

#include "Components/InputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapRegistry.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/ContentMount.h"
#include "UObject/ReflectionBuilder.h"

#include <utility>

FEngineLoop::~FEngineLoop()
{
	Exit();
}

bool FEngineLoop::PreInit(FString& OutError)
{
	const FName ProjectName(FApp::GetProjectName());
	IModuleInterface* GameModule = FModuleManager::Get().LoadModule(ProjectName);
	if (!GameModule || !GameModule->IsGameModule())
	{
		OutError = FString::Printf("No primary game module named \"%s\" is linked into this program", FApp::GetProjectName());
		return false;
	}
	// Comes after the module is loaded, so that the game's own classes are among those processed.
	ProcessNewlyLoadedUObjects();
	InitEngineGlobals();
	return MountRegisteredContent(OutError);
}

bool FEngineLoop::Init(const FString& SettingsDirectory, FString& OutError)
{
	if (!FStartupSettings::Load(SettingsDirectory, Settings, OutError))
	{
		return false;
	}
	SetDefaultInputComponentClass(Settings.DefaultInputComponentClass);
	GameInstance = NewObject<UGameInstance>(GetTransientPackage(), Settings.GameInstanceClass);
	// LoadMap logs in the players it finds in the game instance, so one has to exist by then.
	GameInstance->CreateLocalPlayer();
	return LoadMap(Settings.GameDefaultMap, OutError);
}

bool FEngineLoop::LoadMap(FName MapPath, FString& OutError)
{
	// Both checks come before Exit, so a refused load leaves the current world running.
	const FMapPopulateFunction* Populate = FindMap(MapPath);
	if (!GameInstance)
	{
		OutError = "Maps are loaded once the game has started";
		return false;
	}
	if (!Populate)
	{
		OutError = "No map is registered as " + MapPath.ToString();
		return false;
	}
	Exit();
	const FString Path = MapPath.ToString();
	// Names the world after the last part of the path: "/Game/Maps/Arena" gives "Arena". Without a
	// slash, npos + 1 wraps to 0 and the whole path is used.
	World = UWorld::CreateWorld(FName(Path.Mid(Path.ToStdString().rfind('/') + 1)));
	CurrentMap = MapPath;
	// Added before anything in the level can add a step, so the keys are in before the
	// controllers process them.
	World->AddFrameStep(EWorldFramePhase::Input, World, [this](float) { DeliverKeyEvents(); });
	(*Populate)(World);

	GameMode = World->SpawnActor<AGameModeBase>(Settings.GameModeForMap(MapPath));
	// Must precede InitGameState and the logins, which work with the classes set here.
	Settings.ApplyGameModeClassSettings(GameMode);
	GameMode->InitGameState();
	const TArray<ULocalPlayer*>& LocalPlayers = GameInstance->GetLocalPlayers();
	for (int32 PlayerIndex = 0; PlayerIndex < LocalPlayers.Num(); ++PlayerIndex)
	{
		GameMode->LoginLocalPlayer(LocalPlayers[PlayerIndex], PlayerIndex);
	}
	// Comes last, so that play begins with the game state and the players in place.
	World->BeginPlay();
	return true;
}

bool FEngineLoop::Tick(FString& OutError)
{
	if (!World)
	{
		return true;
	}
	World->StepFrame(GetFixedDeltaSeconds());
	if (GEngine)
	{
		GEngine->TickOnScreenMessages(GetFixedDeltaSeconds());
	}
	// Only now, with the frame over, may the world go.
	const FName TravelMap = GEngine ? GEngine->TakeClientTravel(World) : FName();
	if (TravelMap.IsNone())
	{
		return true;
	}
	// Checked here, ahead of LoadMap, so that the error can say which map plays on.
	if (!FindMap(TravelMap))
	{
		OutError = "OpenLevel: no map is registered as " + TravelMap.ToString() + "; " + CurrentMap.ToString()
			+ " plays on";
		return false;
	}
	return LoadMap(TravelMap, OutError);
}

void FEngineLoop::Exit()
{
	// Without a world there is nothing to do, so LoadMap can call this before the first map and
	// the destructor can call it after an earlier Exit.
	if (World)
	{
		World->DestroyWorld();
		World = nullptr;
		GameMode = nullptr;
		CurrentMap = FName();
	}
}

void FEngineLoop::HandleKeyEvent(FKey Key, bool bPressed)
{
	PendingKeyEvents.Add({Key, bPressed});
}

void FEngineLoop::DeliverKeyEvents()
{
	const TArray<ULocalPlayer*>& LocalPlayers = GameInstance->GetLocalPlayers();
	UEnhancedInputLocalPlayerSubsystem* Input = LocalPlayers.Num() > 0
		? LocalPlayers[0]->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>()
		: nullptr;
	// Swapping empties the queue before any handler runs. An event queued during delivery then
	// waits for the next frame and does not change the array being walked.
	std::swap(PendingKeyEvents, KeyEventsBeingDelivered);
	PendingKeyEvents.Reset();
	// The batch has already left the queue, so events with no player to receive them are dropped.
	if (!Input)
	{
		return;
	}
	for (const FPlatformKeyEvent& Event : KeyEventsBeingDelivered)
	{
		Input->InjectKeyEvent(Event.Key, Event.bPressed);
	}
}
