/*
 * Wraps a std::string as a value type: constructors accept C strings, std::string and string
 * views, and queries and edits work on the one Value member. The comparison operators and the
 * std::hash specialisation use the exact bytes, so case counts there; ignoring it takes
 * EqualsIgnoreCase, or Equals with IgnoreCase.
 */
#pragma once

#include "CoreTypes.h"

#include <compare>
#include <string>
#include <string_view>

enum class ESearchCase
{
	CaseSensitive,
	IgnoreCase,
};

// The engine's string: UTF-8 text in a std::string. operator* yields the C string, as the engine's
// format functions expect.
class CORE_API FString
{
public:
	FString() = default;
	// A null pointer becomes the empty string, as std::string must not be built from null.
	FString(const TCHAR* Text) : Value(Text ? Text : "") {}
	FString(std::string Text) : Value(std::move(Text)) {}
	FString(std::string_view Text) : Value(Text) {}

	// The attribute names parameter 1 as the format and 2 as the first value, so the compiler can
	// check them against each other.
	[[gnu::format(printf, 1, 2)]] static FString Printf(const TCHAR* Format, ...);
	// Plain decimal digits, no grouping.
	static FString Int32ToDecimalString(int32 Number) { return FString(std::to_string(Number)); }

	// The pointer holds only until the string is next changed or destroyed.
	const TCHAR* operator*() const { return Value.c_str(); }
	// Counts bytes, not characters: a letter stored as two UTF-8 bytes counts as 2.
	int32 Len() const { return static_cast<int32>(Value.size()); }
	bool IsEmpty() const { return Value.empty(); }
	const std::string& ToStdString() const { return Value; }

	bool Equals(const FString& Other, ESearchCase SearchCase = ESearchCase::CaseSensitive) const;
	// ASCII letters only, as the engine's case-insensitive comparison of names and strings.
	bool EqualsIgnoreCase(std::string_view Other) const;
	bool StartsWith(std::string_view Prefix) const { return Value.starts_with(Prefix); }
	bool EndsWith(std::string_view Suffix) const { return Value.ends_with(Suffix); }
	int32 Find(std::string_view Needle) const;
	// A negative count gives an empty string; cast directly, it would become huge and return the
	// whole text.
	FString Left(int32 Count) const { return FString(Value.substr(0, Count < 0 ? 0 : static_cast<size_t>(Count))); }
	FString Mid(int32 Start, int32 Count = INT32_MAX) const;
	FString TrimStartAndEnd() const;

	FString& operator+=(const FString& Other)
	{
		Value += Other.Value;
		return *this;
	}
	FString& operator+=(const TCHAR* Other)
	{
		Value += Other;
		return *this;
	}
	FString& AppendChar(TCHAR Character)
	{
		Value += Character;
		return *this;
	}
	friend FString operator+(FString Left, const FString& Right) { return Left += Right; }
	friend FString operator+(FString Left, const TCHAR* Right) { return Left += Right; }
	friend FString operator+(const TCHAR* Left, const FString& Right) { return FString(Left) += Right; }

	bool operator==(const FString& Other) const { return Value == Other.Value; }
	bool operator==(const TCHAR* Other) const { return Value == Other; }
	auto operator<=>(const FString& Other) const { return Value <=> Other.Value; }

private:
	std::string Value;
};

template <>
struct std::hash<FString>
{
	// Hashes the same text operator== compares, so equal strings hash alike, as unordered
	// containers need.
	size_t operator()(const FString& String) const noexcept { return std::hash<std::string>()(String.ToStdString()); }
};
