#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

// Display text. The stand-in has no localisation, so a text is the string it was made from.
class CORE_API FText
{
public:
	FText() = default;

	static FText DisplayTextFromString(const FString& String)
	{
		FText Text;
		Text.Value = String;
		return Text;
	}
	static FText GetEmpty() { return FText(); }

	const FString& ToString() const { return Value; }
	bool IsEmpty() const { return Value.IsEmpty(); }
	bool EqualTo(const FText& Other) const { return Value == Other.Value; }
	bool operator==(const FText& Other) const { return EqualTo(Other); }

private:
	FString Value;
};
