/*
 * Formats, compares, searches and cuts text, giving results as new values and leaving existing
 * strings unchanged.
 */
#include "Containers/UnrealString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace
{
char FoldAscii(char Character)
{
	return (Character >= 'A' && Character <= 'Z') ? static_cast<char>(Character - 'A' + 'a') : Character;
}
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	va_list Copy;
	// Measuring uses up a va_list, so the first pass reads a copy and the second the original.
	va_copy(Copy, Args);
	const int Needed = std::vsnprintf(nullptr, 0, Format, Copy);
	va_end(Copy);
	std::string Result;
	if (Needed > 0)
	{
		// One extra byte for the terminating null that vsnprintf writes, cut off again afterwards.
		Result.resize(static_cast<size_t>(Needed) + 1);
		std::vsnprintf(Result.data(), Result.size(), Format, Args);
		Result.resize(static_cast<size_t>(Needed));
	}
	va_end(Args);
	return FString(std::move(Result));
}

bool FString::Equals(const FString& Other, ESearchCase SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? Value == Other.Value : EqualsIgnoreCase(Other.Value);
}

bool FString::EqualsIgnoreCase(std::string_view Other) const
{
	// The size test comes first because std::equal reads as many characters of Other as Value
	// holds.
	return Value.size() == Other.size()
		&& std::equal(Value.begin(), Value.end(), Other.begin(),
			[](char A, char B) { return FoldAscii(A) == FoldAscii(B); });
}

int32 FString::Find(std::string_view Needle) const
{
	const size_t Found = Value.find(Needle);
	return Found == std::string::npos ? -1 : static_cast<int32>(Found);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// Keeps substr from throwing on a start past the end. A count that runs over is cut short, so
	// Mid(2, 9) of "abcd" is "cd".
	if (Start < 0 || static_cast<size_t>(Start) >= Value.size() || Count <= 0)
	{
		return FString();
	}
	return FString(Value.substr(static_cast<size_t>(Start), static_cast<size_t>(Count)));
}

FString FString::TrimStartAndEnd() const
{
	const size_t First = Value.find_first_not_of(" \t\r\n");
	if (First == std::string::npos)
	{
		return FString();
	}
	const size_t Last = Value.find_last_not_of(" \t\r\n");
	// For "xxabx" with blanks in place of x, First is 2 and Last is 3, so 3 - 2 + 1 = 2 characters
	// are kept.
	return FString(Value.substr(First, Last - First + 1));
}
