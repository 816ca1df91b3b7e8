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
// spelling under which they were first made.
class CORE_API FName
{
public:
	FName() = default;
	FName(EName) {}
	FName(const TCHAR* Text) : FName(std::string_view(Text ? Text : "")) {}
	FName(std::string_view Text);
	FName(const FString& Text) : FName(std::string_view(Text.ToStdString())) {}

	bool IsNone() const { return ComparisonIndex == 0; }
	FString ToString() const;
	// The interned text; valid for the life of the process.
	const TCHAR* GetPlainText() const;

	bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }
	bool operator==(EName) const { return IsNone(); }
	bool operator<(const FName& Other) const { return ComparisonIndex < Other.ComparisonIndex; }
	uint32 GetComparisonIndex() const { return ComparisonIndex; }

private:
	uint32 ComparisonIndex = 0;
};

template <>
struct std::hash<FName>
{
	size_t operator()(const FName& Name) const noexcept { return Name.GetComparisonIndex(); }
};
