#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "StartupSettings.h"

class AGameModeBase;
class UGameInstance;
class UWorld;

// The engine's start-up and frame loop. PreInit comes first, in the order the game module relies
// on: the project name (already set by the primary module's static initialiser), the primary
// module loaded by that name, the queued reflection registrations processed, the engine's globals
// made, the registered content mounted. Init then starts the game from its settings.
class LAUNCH_API FEngineLoop
{
public:
	FEngineLoop() = default;
	FEngineLoop(const FEngineLoop&) = delete;
	FEngineLoop& operator=(const FEngineLoop&) = delete;
	~FEngineLoop();

	// False, with the reason, when the primary game module cannot be loaded or content cannot be
	// mounted.
	static bool PreInit(FString& OutError);

	// Reads the settings folder, applies the input settings, makes the game instance and its first
	// local player, and loads the default map. False, with a message naming the file, the line and
	// what is wrong, when the settings are bad; nothing is started then.
	bool Init(const FString& SettingsDirectory, FString& OutError);
	// Ends the current map and loads another: a new world filled by the map's registered function,
	// the map's game mode with its class settings, the game state, each local player logged in with
	// a controller and a pawn, then play begins. False for a map that is not registered; the
	// current map then plays on.
	bool LoadMap(FName MapPath, FString& OutError);
	// One frame of the fixed step, then the map change game code asked for during it
	// (UGameplayStatics::OpenLevel), loaded as LoadMap does. False, with the reason, when that map
	// is not registered: the current map plays on and the request is forgotten.
	bool Tick(FString& OutError);
	// Ends the current map.
	void Exit();

	// A key of the platform's keyboard went down or up. The front ends call it between frames; the
	// first local player's input receives the events in the input phase of the next frame, in the
	// order they came, ahead of the controllers that act on them.
	void HandleKeyEvent(FKey Key, bool bPressed);

	const FStartupSettings& GetSettings() const { return Settings; }
	UGameInstance* GetGameInstance() const { return GameInstance; }
	UWorld* GetWorld() const { return World; }
	AGameModeBase* GetGameMode() const { return GameMode; }
	// The path the current world was loaded from; None before the first map and after Exit.
	FName GetCurrentMap() const { return CurrentMap; }
	float GetFixedDeltaSeconds() const { return 1.f / Settings.FixedFrameRate; }

private:
	struct FPlatformKeyEvent
	{
		FKey Key;
		bool bPressed = false;
	};

	void DeliverKeyEvents();

	FStartupSettings Settings;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	AGameModeBase* GameMode = nullptr;
	FName CurrentMap;
	TArray<FPlatformKeyEvent> PendingKeyEvents;
	// Trades places with the pending events as they are delivered, so that neither gives its
	// memory up.
	TArray<FPlatformKeyEvent> KeyEventsBeingDelivered;
};
