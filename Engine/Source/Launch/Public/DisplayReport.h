#pragma once

#include "CoreMinimal.h"

class UWorld;

// One value of what the world shows, as a report prints it: "<Label>=<value>[,<value>...]", one
// value per component, in order. Components are found by object name among the components of the
// world's actors (the first in spawn order); each shows what its reflected property PropertyName
// holds. A text or string prints in double quotes (with \ and " escaped), an object reference as
// the object's name or none, a missing component or property as -.
struct FShownValue
{
	FString Label;
	FName PropertyName;
	TArray<FName> ComponentNames;
};

// What a report reads off the screen, in print order.
using FDisplayLayout = TArray<FShownValue>;

// The game's in-world display: its time, score and multiplier texts and its three hearts, each
// heart printed as the name of the sprite it shows.
LAUNCH_API FDisplayLayout GameDisplayLayout();

// "<Label>=<value>" for each entry of Layout, as the world shows it now. False when the world has
// none of the layout's components (a level without the display); a null world has none.
LAUNCH_API bool ReadShownValues(const UWorld* World, const FDisplayLayout& Layout, TArray<FString>& OutValues);
