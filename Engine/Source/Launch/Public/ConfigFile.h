#pragma once

#include "CoreMinimal.h"

// One Key=Value line of a settings file.
struct FConfigEntry
{
	FString Key;
	FString Value;
	int32 Line = 0;
};

// One [Section] of a settings file, with its entries in file order. A section named twice is one
// section; its line is where it was first named.
struct FConfigSection
{
	FString Name;
	int32 Line = 0;
	TArray<FConfigEntry> Entries;
};

// A settings file in the engine's INI style: [Section] headers, Key=Value lines, ';' comments and
// blank lines, after an optional UTF-8 byte order mark. Keys are letters, digits and underscores; a
// key set twice in a section is an error, as is anything else on a line.
struct LAUNCH_API FConfigFile
{
	// Where the text came from, for messages.
	FString Path;
	TArray<FConfigSection> Sections;

	// False, with a message naming the path, the line and what is wrong, for a malformed text.
	static bool Parse(const FString& InPath, const FString& Text, FConfigFile& OutFile, FString& OutError);
	// Reads and parses a file; false with a message when it cannot be read or is malformed.
	static bool Load(const FString& InPath, FConfigFile& OutFile, FString& OutError);
};

// "Path:Line: Reason", or "Path: Reason" for a line of 0 (a problem with the file as a whole).
LAUNCH_API FString SettingsError(const FString& Path, int32 Line, const FString& Reason);
