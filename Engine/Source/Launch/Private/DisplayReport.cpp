/*
 * Writes what the world's components show as one text line per layout entry, such as score="120".
 * ReadShownValues follows the layout, finds each component by name among the world's actors and
 * reads the named property through reflection. What cannot be found or read becomes a dash, so the
 * number and order of lines depend on the layout alone.
 */
#include "DisplayReport.h"

#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
constexpr const TCHAR* Missing = "-";

// The first match in actor order wins when several components share the name.
const UActorComponent* FindComponentByName(const UWorld* World, FName Name)
{
	for (const AActor* Actor : World->GetActors())
	{
		if (!IsValid(Actor))
		{
			continue;
		}
		for (const UActorComponent* Component : Actor->GetComponents())
		{
			if (IsValid(Component) && Component->GetFName() == Name)
			{
				return Component;
			}
		}
	}
	return nullptr;
}

// Escaping keeps the closing quote unambiguous: a"b comes out as "a\"b".
FString Quoted(const FString& Text)
{
	FString Result("\"");
	for (const char Character : Text.ToStdString())
	{
		if (Character == '"' || Character == '\\')
		{
			Result.AppendChar('\\');
		}
		Result.AppendChar(Character);
	}
	return Result + "\"";
}

// A null or destroyed reference reads as none, while a dash means that the property is absent or
// of a kind not handled here.
FString ReadProperty(const UObject* Object, FName PropertyName)
{
	const FProperty* Property = Object->GetClass()->FindPropertyByName(PropertyName);
	if (!Property)
	{
		return Missing;
	}
	const void* Value = Property->ContainerPtrToValuePtr(Object);
	switch (Property->GetKind())
	{
	case EPropertyKind::Text:
		return Quoted(static_cast<const FText*>(Value)->ToString());
	case EPropertyKind::Str:
		return Quoted(*static_cast<const FString*>(Value));
	case EPropertyKind::Object:
	{
		// An object property holds a plain pointer, or a TObjectPtr laid out as one.
		const UObject* Referenced = *static_cast<const UObject* const*>(Value);
		return IsValid(Referenced) ? Referenced->GetName() : FString("none");
	}
	default:
		return Missing;
	}
}
}

FDisplayLayout GameDisplayLayout()
{
	return {
		{"time", "Text", {"Text_Time"}},
		{"score", "Text", {"Text_Score"}},
		{"multiplier", "Text", {"Text_Multiplicator"}},
		{"hearts", "SourceSprite", {"Sprite_Heart_01", "Sprite_Heart_02", "Sprite_Heart_03"}},
	};
}

// True as soon as one component is found, even if its property cannot be read. A null world still
// gives every line, filled with dashes, and returns false.
bool ReadShownValues(const UWorld* World, const FDisplayLayout& Layout, TArray<FString>& OutValues)
{
	OutValues.Reset();
	bool bAnyFound = false;
	for (const FShownValue& Shown : Layout)
	{
		FString Line = Shown.Label + "=";
		for (int32 Index = 0; Index < Shown.ComponentNames.Num(); ++Index)
		{
			const UActorComponent* Component = World ? FindComponentByName(World, Shown.ComponentNames[Index]) : nullptr;
			bAnyFound |= Component != nullptr;
			Line += FString(Index > 0 ? "," : "") + (Component ? ReadProperty(Component, Shown.PropertyName) : FString(Missing));
		}
		OutValues.Add(Line);
	}
	return bAnyFound;
}
