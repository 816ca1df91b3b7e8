/*
 * Reads settings text of [Section] headers, Key=Value lines and ; comments into sections whose
 * entries remember their line. Load reads the whole file and hands its text to Parse, which goes
 * line by line and carries the current section along as an index. The first bad line ends the
 * parse with a message naming path and line, and the caller's file object is assigned only once
 * the last line has passed.
 */
#include "ConfigFile.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view Text)
{
	// Lines are split at the line feed alone, so a line from a CRLF file still ends in a carriage
	// return, which goes here.
	const size_t First = Text.find_first_not_of(" \t\r");
	if (First == std::string_view::npos)
	{
		return {};
	}
	const size_t Last = Text.find_last_not_of(" \t\r");
	return Text.substr(First, Last - First + 1);
}

bool IsKey(std::string_view Text)
{
	if (Text.empty())
	{
		return false;
	}
	for (const char Character : Text)
	{
		if (!std::isalnum(static_cast<unsigned char>(Character)) && Character != '_')
		{
			return false;
		}
	}
	return true;
}

// A header that comes again reopens its first section, so a key set in both blocks still counts as
// set twice.
int32 SectionIndexFor(FConfigFile& File, const FString& Name, int32 Line)
{
	for (int32 Index = 0; Index < File.Sections.Num(); ++Index)
	{
		if (File.Sections[Index].Name == Name)
		{
			return Index;
		}
	}
	return File.Sections.Add(FConfigSection{Name, Line, {}});
}
}

FString SettingsError(const FString& Path, int32 Line, const FString& Reason)
{
	// Lines count from 1, which leaves 0 for errors about the file as a whole.
	return Line > 0 ? FString::Printf("%s:%d: %s", *Path, Line, *Reason) : FString::Printf("%s: %s", *Path, *Reason);
}

bool FConfigFile::Parse(const FString& InPath, const FString& Text, FConfigFile& OutFile, FString& OutError)
{
	FConfigFile File;
	File.Path = InPath;
	int32 SectionIndex = INDEX_NONE;
	std::string Contents = Text.ToStdString();
	// Editors on Windows may start a UTF-8 file with a byte order mark.
	if (Contents.starts_with(Utf8ByteOrderMark))
	{
		Contents.erase(0, Utf8ByteOrderMark.size());
	}
	std::istringstream Lines(Contents);
	std::string RawLine;
	for (int32 LineNumber = 1; std::getline(Lines, RawLine); ++LineNumber)
	{
		const std::string_view Line = Trim(RawLine);
		if (Line.empty() || Line.front() == ';')
		{
			continue;
		}
		if (Line.front() == '[')
		{
			// A lone "[" does not end in "]", so it takes the empty name and the size minus 2
			// never wraps below zero.
			const std::string_view Name = Line.back() == ']' ? Trim(Line.substr(1, Line.size() - 2)) : std::string_view();
			if (Name.empty())
			{
				OutError = SettingsError(InPath, LineNumber, "malformed section header (expected [Name])");
				return false;
			}
			SectionIndex = SectionIndexFor(File, FString(Name), LineNumber);
			continue;
		}
		const size_t Equals = Line.find('=');
		// Without an equals sign the key is empty, which IsKey refuses just as it does for "=5".
		const std::string_view Key = Equals == std::string_view::npos ? std::string_view() : Trim(Line.substr(0, Equals));
		if (!IsKey(Key))
		{
			OutError = SettingsError(InPath, LineNumber, "malformed line (expected [Section], Key=Value or a ; comment)");
			return false;
		}
		if (SectionIndex == INDEX_NONE)
		{
			OutError = SettingsError(InPath, LineNumber, FString(Key) + " is set outside any [Section]");
			return false;
		}
		FConfigSection& Section = File.Sections[SectionIndex];
		for (const FConfigEntry& Entry : Section.Entries)
		{
			if (Entry.Key.EqualsIgnoreCase(Key))
			{
				OutError = SettingsError(InPath, LineNumber,
					FString::Printf("%s is set twice in [%s] (first on line %d)", *Entry.Key, *Section.Name, Entry.Line));
				return false;
			}
		}
		// Only the first equals sign splits: "Path=a=b" stores "a=b", and "Path=" stores an empty
		// value.
		Section.Entries.Add(FConfigEntry{FString(Key), FString(Trim(Line.substr(Equals + 1))), LineNumber});
	}
	OutFile = std::move(File);
	return true;
}

bool FConfigFile::Load(const FString& InPath, FConfigFile& OutFile, FString& OutError)
{
	std::ifstream Stream(InPath.ToStdString(), std::ios::binary);
	if (!Stream)
	{
		OutError = SettingsError(InPath, 0, "cannot be read");
		return false;
	}
	std::ostringstream Contents;
	Contents << Stream.rdbuf();
	return Parse(InPath, FString(Contents.str()), OutFile, OutError);
}
