/*
 * Loads the startup settings from ini files and later applies them to maps and game modes. Names
 * of classes and maps are resolved while reading, so a wrong one stops the start with its file and
 * line. The readers fill one local settings object, which reaches the caller when all of them have
 * succeeded. An unknown section or key is an error, not something to skip. After loading,
 * GameModeForMap picks the class for a map, and ApplyGameModeClassSettings fills in the classes
 * that the spawned game mode uses.
 */
#include "StartupSettings.h"

#include "Components/InputComponent.h"
#include "ConfigFile.h"
#include "Engine/GameInstance.h"
#include "Engine/MapRegistry.h"
#include "GameFramework/GameModeBase.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <cmath>
#include <fstream>
#include <cstdlib>
#include <string_view>

namespace
{
constexpr const TCHAR* MapsSection = "/Script/EngineSettings.GameMapsSettings";
constexpr const TCHAR* EngineSection = "/Script/Engine.Engine";
constexpr const TCHAR* InputSection = "/Script/Engine.InputSettings";
constexpr std::string_view WorldSettingsSuffix = " WorldSettings";

// Resolves a Key=ClassPath entry to a class that can be made and is a RequiredBase.
bool ResolveClass(const FConfigFile& File, const FConfigEntry& Entry, const UClass* RequiredBase, bool bAllowNone,
	UClass*& OutClass, FString& OutError)
{
	// "None" succeeds with a null class, which is a choice in its own right and not the same as
	// leaving the entry out.
	if (bAllowNone && Entry.Value.EqualsIgnoreCase("None"))
	{
		OutClass = nullptr;
		return true;
	}
	// An empty value is not looked up and is reported as an unknown class.
	UClass* Class = Entry.Value.IsEmpty() ? nullptr : FindObject<UClass>(*Entry.Value);
	FString Problem;
	if (!Class)
	{
		Problem = "unknown class \"" + Entry.Value + "\"";
	}
	else if (!Class->IsChildOf(RequiredBase))
	{
		Problem = Entry.Value + " does not derive from " + RequiredBase->GetName();
	}
	else if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		// No object can be made of an abstract class, so it is refused here and not at the first
		// spawn.
		Problem = Entry.Value + " is abstract";
	}
	if (!Problem.IsEmpty())
	{
		OutError = SettingsError(File.Path, Entry.Line, Entry.Key + ": " + Problem);
		return false;
	}
	OutClass = Class;
	return true;
}

bool ResolveMap(const FConfigFile& File, const FString& Path, int32 Line, const FString& What, FName& OutMap,
	FString& OutError)
{
	// OutMap is written on success alone. What opens the error text: a key for an entry, or the
	// bracketed section name when the map comes from there.
	if (Path.IsEmpty() || !FindMap(FName(Path)))
	{
		OutError = SettingsError(File.Path, Line, What + ": unknown map \"" + Path + "\"");
		return false;
	}
	OutMap = FName(Path);
	return true;
}

// The result is false in every case, so callers can report and fail in one return.
bool UnknownSetting(const FConfigFile& File, const FConfigSection& Section, const FConfigEntry& Entry, FString& OutError)
{
	OutError = SettingsError(File.Path, Entry.Line, "unknown setting " + Entry.Key + " in [" + Section.Name + "]");
	return false;
}

bool ReadMapsSection(const FConfigFile& File, const FConfigSection& Section, FStartupSettings& Settings,
	FString& OutError)
{
	// Entries are applied in file order, so a repeated key takes its last value.
	for (const FConfigEntry& Entry : Section.Entries)
	{
		bool bRead = true;
		if (Entry.Key.EqualsIgnoreCase("GameInstanceClass"))
		{
			bRead = ResolveClass(File, Entry, UGameInstance::StaticClass(), false, Settings.GameInstanceClass, OutError);
		}
		else if (Entry.Key.EqualsIgnoreCase("GlobalDefaultGameMode"))
		{
			bRead = ResolveClass(File, Entry, AGameModeBase::StaticClass(), false, Settings.GlobalDefaultGameMode, OutError);
		}
		else if (Entry.Key.EqualsIgnoreCase("GameDefaultMap"))
		{
			bRead = ResolveMap(File, Entry.Value, Entry.Line, Entry.Key, Settings.GameDefaultMap, OutError);
		}
		else
		{
			bRead = UnknownSetting(File, Section, Entry, OutError);
		}
		if (!bRead)
		{
			return false;
		}
	}
	return true;
}

bool ReadEngineSection(const FConfigFile& File, const FConfigSection& Section, FStartupSettings& Settings,
	FString& OutError)
{
	for (const FConfigEntry& Entry : Section.Entries)
	{
		if (!Entry.Key.EqualsIgnoreCase("FixedFrameRate"))
		{
			return UnknownSetting(File, Section, Entry, OutError);
		}
		const char* Text = *Entry.Value;
		char* End = nullptr;
		const double Rate = std::strtod(Text, &End);
		// The whole value has to be a number. "60fps" stops at 'f', an empty value leaves End at
		// Text, and "inf" or "nan" parse but are not finite. "1e2" passes as 100.
		if (End == Text || *End != '\0' || !std::isfinite(Rate) || Rate <= 0.0)
		{
			OutError = SettingsError(File.Path, Entry.Line,
				"FixedFrameRate: \"" + Entry.Value + "\" is not a number of frames per second above 0");
			return false;
		}
		Settings.FixedFrameRate = static_cast<float>(Rate);
	}
	return true;
}

bool ReadWorldSettingsSection(const FConfigFile& File, const FConfigSection& Section, FStartupSettings& Settings,
	FString& OutError)
{
	// The map path is what stands before the suffix: "/Game/Maps/Arena WorldSettings" has 30
	// characters, less 14 for the suffix with its space, which leaves the 16 of
	// "/Game/Maps/Arena".
	const int32 MapPathLength = Section.Name.Len() - static_cast<int32>(WorldSettingsSuffix.size());
	const FString MapPath = Section.Name.Left(MapPathLength).TrimStartAndEnd();
	FMapGameModeOverride Override;
	if (!ResolveMap(File, MapPath, Section.Line, "[" + Section.Name + "]", Override.Map, OutError))
	{
		return false;
	}
	for (const FConfigEntry& Entry : Section.Entries)
	{
		if (!Entry.Key.EqualsIgnoreCase("DefaultGameMode"))
		{
			return UnknownSetting(File, Section, Entry, OutError);
		}
		if (!ResolveClass(File, Entry, AGameModeBase::StaticClass(), false, Override.GameModeClass, OutError))
		{
			return false;
		}
		// Added per entry, so a section without DefaultGameMode leaves its map on the global
		// default.
		Settings.MapGameModeOverrides.Add(Override);
	}
	return true;
}

bool ReadEngineFile(const FConfigFile& File, FStartupSettings& Settings, FString& OutError)
{
	for (const FConfigSection& Section : File.Sections)
	{
		// Stays false for an unknown section, so that the check below ends the read for that case
		// too.
		bool bRead = false;
		if (Section.Name == MapsSection)
		{
			bRead = ReadMapsSection(File, Section, Settings, OutError);
		}
		else if (Section.Name == EngineSection)
		{
			bRead = ReadEngineSection(File, Section, Settings, OutError);
		}
		else if (Section.Name.EndsWith(WorldSettingsSuffix))
		{
			bRead = ReadWorldSettingsSection(File, Section, Settings, OutError);
		}
		else
		{
			OutError = SettingsError(File.Path, Section.Line, "unknown section [" + Section.Name + "]");
		}
		if (!bRead)
		{
			return false;
		}
	}
	// The default map is the one setting of this file without a fallback, as Load presets the
	// classes. It is checked after the loop because any section of the file may be the one that
	// sets it.
	if (Settings.GameDefaultMap.IsNone())
	{
		// At the section that lacks it, or at the file when the section is missing too.
		int32 MapsLine = 0;
		for (const FConfigSection& Section : File.Sections)
		{
			// When the section occurs more than once, the last one gives the line.
			MapsLine = Section.Name == MapsSection ? Section.Line : MapsLine;
		}
		OutError = SettingsError(File.Path, MapsLine, FString("GameDefaultMap is not set in [") + MapsSection + "]");
		return false;
	}
	return true;
}

// Ties a key to the base class its value must have and to the field it fills, so that one loop in
// ReadGameFile handles all of these keys.
struct FGameModeClassKey
{
	const TCHAR* Key;
	// A function and not a class pointer, so that StaticClass is called while reading and not
	// during static initialisation.
	UClass* (*RequiredBase)();
	// The optional tells two cases apart: empty means the file does not mention the key, while a
	// held null pointer means it says None.
	std::optional<UClass*> FGameModeClassSettings::*Field;
	bool bAllowNone;
};

const FGameModeClassKey GameModeClassKeys[] = {
	{"GameStateClass", &AGameStateBase::StaticClass, &FGameModeClassSettings::GameStateClass, false},
	{"PlayerStateClass", &APlayerState::StaticClass, &FGameModeClassSettings::PlayerStateClass, false},
	{"PlayerControllerClass", &APlayerController::StaticClass, &FGameModeClassSettings::PlayerControllerClass, false},
	{"DefaultPawnClass", &APawn::StaticClass, &FGameModeClassSettings::DefaultPawnClass, true},
};

bool ReadGameFile(const FConfigFile& File, FStartupSettings& Settings, FString& OutError)
{
	for (const FConfigSection& Section : File.Sections)
	{
		FGameModeClassSettings ClassSettings;
		// The section name is itself the path of a game mode class.
		ClassSettings.GameModeClass = FindObject<UClass>(*Section.Name);
		if (!ClassSettings.GameModeClass || !ClassSettings.GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
		{
			OutError = SettingsError(File.Path, Section.Line,
				"[" + Section.Name + "] " + (ClassSettings.GameModeClass ? "is not a game mode class" : "names an unknown class"));
			return false;
		}
		for (const FConfigEntry& Entry : Section.Entries)
		{
			const FGameModeClassKey* Known = nullptr;
			for (const FGameModeClassKey& Candidate : GameModeClassKeys)
			{
				// The keys in the table differ, so at most one matches; Known stays null for a key
				// that is not there.
				Known = Entry.Key.EqualsIgnoreCase(Candidate.Key) ? &Candidate : Known;
			}
			if (!Known)
			{
				return UnknownSetting(File, Section, Entry, OutError);
			}
			UClass* Class = nullptr;
			if (!ResolveClass(File, Entry, Known->RequiredBase(), Known->bAllowNone, Class, OutError))
			{
				return false;
			}
			// Storing a null class still fills the optional, so DefaultPawnClass=None can replace
			// a pawn class set for a parent game mode.
			ClassSettings.*(Known->Field) = Class;
		}
		// Sections for the same class are kept side by side and later applied in this order, the
		// last one winning.
		Settings.GameModeClassSettings.Add(ClassSettings);
	}
	return true;
}

bool ReadInputFile(const FConfigFile& File, FStartupSettings& Settings, FString& OutError)
{
	for (const FConfigSection& Section : File.Sections)
	{
		if (Section.Name != InputSection)
		{
			OutError = SettingsError(File.Path, Section.Line, "unknown section [" + Section.Name + "]");
			return false;
		}
		for (const FConfigEntry& Entry : Section.Entries)
		{
			if (!Entry.Key.EqualsIgnoreCase("DefaultInputComponentClass"))
			{
				return UnknownSetting(File, Section, Entry, OutError);
			}
			// Resolves straight into the settings, where Load has already placed UInputComponent
			// as the fallback.
			if (!ResolveClass(File, Entry, UInputComponent::StaticClass(), false, Settings.DefaultInputComponentClass, OutError))
			{
				return false;
			}
		}
	}
	return true;
}

// A missing optional file reads as an empty one.
bool LoadOptional(const FString& Path, FConfigFile& OutFile, FString& OutError)
{
	// Opening the file tests whether it is there. One that exists still goes through the full
	// load, so a malformed file is an error even when it is optional.
	if (!std::ifstream(Path.ToStdString()))
	{
		OutFile = FConfigFile{Path, {}};
		return true;
	}
	return FConfigFile::Load(Path, OutFile, OutError);
}
}

bool FStartupSettings::Load(const FString& SettingsDirectory, FStartupSettings& OutSettings, FString& OutError)
{
	FStartupSettings Settings;
	// These stand when the files do not set the classes.
	Settings.GameInstanceClass = UGameInstance::StaticClass();
	Settings.GlobalDefaultGameMode = AGameModeBase::StaticClass();
	Settings.DefaultInputComponentClass = UInputComponent::StaticClass();

	FConfigFile EngineFile;
	FConfigFile GameFile;
	FConfigFile InputFile;
	// The chain stops at the first failure, so OutError holds the first problem. All files are
	// parsed before any is interpreted, and DefaultEngine.ini is the one that must exist.
	if (!FConfigFile::Load(SettingsDirectory + "/DefaultEngine.ini", EngineFile, OutError)
		|| !LoadOptional(SettingsDirectory + "/DefaultGame.ini", GameFile, OutError)
		|| !LoadOptional(SettingsDirectory + "/DefaultInput.ini", InputFile, OutError)
		|| !ReadEngineFile(EngineFile, Settings, OutError) || !ReadGameFile(GameFile, Settings, OutError)
		|| !ReadInputFile(InputFile, Settings, OutError))
	{
		return false;
	}
	OutSettings = std::move(Settings);
	return true;
}

UClass* FStartupSettings::GameModeForMap(FName Map) const
{
	// The first override for the map wins, in the order in which they were read.
	for (const FMapGameModeOverride& Override : MapGameModeOverrides)
	{
		if (Override.Map == Map)
		{
			return Override.GameModeClass;
		}
	}
	return GlobalDefaultGameMode;
}

void FStartupSettings::ApplyGameModeClassSettings(AGameModeBase* GameMode) const
{
	TArray<const UClass*> Chain;
	for (const UClass* Class = GameMode->GetClass(); Class; Class = Class->GetSuperClass())
	{
		// Inserting at the front puts the root class first and the game mode's own class last.
		Chain.Insert(Class, 0);
	}
	// Settings of a derived class are written after those of its parents and so replace them. If a
	// parent sets a player state and a pawn and the derived class sets just a pawn, the parent's
	// player state stays and the derived pawn wins.
	for (const UClass* Class : Chain)
	{
		for (const FGameModeClassSettings& ClassSettings : GameModeClassSettings)
		{
			if (ClassSettings.GameModeClass != Class)
			{
				continue;
			}
			// Tests whether the setting was given, not whether the class is null; a field not
			// given keeps its value on the game mode.
			if (ClassSettings.GameStateClass)
			{
				GameMode->GameStateClass = *ClassSettings.GameStateClass;
			}
			if (ClassSettings.PlayerStateClass)
			{
				GameMode->PlayerStateClass = *ClassSettings.PlayerStateClass;
			}
			if (ClassSettings.PlayerControllerClass)
			{
				GameMode->PlayerControllerClass = *ClassSettings.PlayerControllerClass;
			}
			if (ClassSettings.DefaultPawnClass)
			{
				GameMode->DefaultPawnClass = *ClassSettings.DefaultPawnClass;
			}
		}
	}
}
