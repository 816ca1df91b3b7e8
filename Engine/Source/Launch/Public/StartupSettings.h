#pragma once

#include "CoreMinimal.h"

#include <optional>

class AGameModeBase;
class UClass;

// The class settings a game mode class's section gives; those it leaves out come from its base
// classes' sections, else from the class itself.
struct FGameModeClassSettings
{
	UClass* GameModeClass = nullptr;
	std::optional<UClass*> GameStateClass;
	std::optional<UClass*> PlayerStateClass;
	std::optional<UClass*> PlayerControllerClass;
	// None is a valid choice: no pawn unless the level marks one.
	std::optional<UClass*> DefaultPawnClass;
};

struct FMapGameModeOverride
{
	FName Map;
	UClass* GameModeClass = nullptr;
};

// What the settings folder says about starting the game, every class and map already resolved:
//   DefaultEngine.ini  [/Script/EngineSettings.GameMapsSettings] GameInstanceClass, GlobalDefaultGameMode,
//                      GameDefaultMap (required); [/Script/Engine.Engine] FixedFrameRate;
//                      [<map path> WorldSettings] DefaultGameMode, the map's own game mode.
//   DefaultGame.ini    [<game mode class path>] GameStateClass, PlayerStateClass, PlayerControllerClass,
//                      DefaultPawnClass.
//   DefaultInput.ini   [/Script/Engine.InputSettings] DefaultInputComponentClass.
// Only DefaultEngine.ini must exist. Classes are named by path ("/Script/Pellmar.VyrGameMode_IG",
// "/Game/Blueprints/BP_GameMode_IG.BP_GameMode_IG_C").
struct LAUNCH_API FStartupSettings
{
	UClass* GameInstanceClass = nullptr;
	UClass* GlobalDefaultGameMode = nullptr;
	FName GameDefaultMap;
	float FixedFrameRate = 60.f;
	UClass* DefaultInputComponentClass = nullptr;
	TArray<FMapGameModeOverride> MapGameModeOverrides;
	TArray<FGameModeClassSettings> GameModeClassSettings;

	// False, with a message naming the file, the line and what is wrong, for settings that name an
	// unknown or unfit class, an unknown map or setting, or that are malformed.
	static bool Load(const FString& SettingsDirectory, FStartupSettings& OutSettings, FString& OutError);

	// The map's own game mode, else the global default.
	UClass* GameModeForMap(FName Map) const;
	// Sets a new game mode's class settings from its class's sections, base classes first.
	void ApplyGameModeClassSettings(AGameModeBase* GameMode) const;
};
