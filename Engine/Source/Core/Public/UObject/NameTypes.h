#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <functional>
#include <string_view>

enum EName
{
	NAME_None = 0,
};

// An interned name. Names compare without regard to ASCII case, as the engine's do, and keep the
// spelling under which they were first made. A name ending in "_" and a decimal number (no leading
// zero) keeps that number apart from its interned text: "Sound_12" is "Sound" with number 13 (0
// means no number), so numbered names cost no new entry in the name table.
class CORE_API FName
{
public:
	FName() = default;
	FName(EName) {}
	FName(const TCHAR* Text) : FName(std::string_view(Text ? Text : "")) {}
	FName(std::string_view Text);
	FName(const FString& Text) : FName(std::string_view(Text.ToStdString())) {}
	// Other's text with InNumber in place of its number.
	FName(FName Other, int32 InNumber) : ComparisonIndex(Other.ComparisonIndex), Number(InNumber) {}

	bool IsNone() const { return ComparisonIndex == 0 && Number == 0; }
	FString ToString() const;
	// The whole text, number included; valid for the life of the process.
	const TCHAR* GetPlainText() const;
	// 0 for a name without a number, else the number written after "_" plus one.
	int32 GetNumber() const { return Number; }

	bool operator==(const FName& Other) const
	{
		return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
	}
	bool operator==(EName) const { return IsNone(); }
	bool operator<(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number;
	}
	uint32 GetComparisonIndex() const { return ComparisonIndex; }

private:
	uint32 ComparisonIndex = 0;
	int32 Number = 0;
};

template <>
struct std::hash<FName>
{
	size_t operator()(const FName& Name) const noexcept
	{
		const uint64 Key = (static_cast<uint64>(static_cast<uint32>(Name.GetNumber())) << 32) | Name.GetComparisonIndex();
		return std::hash<uint64>()(Key);
	}
};
