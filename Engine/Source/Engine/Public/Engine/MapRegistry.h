#pragma once

#include "CoreMinimal.h"

#include <functional>

class UWorld;

// Fills a new world with what a level places in it.
using FMapPopulateFunction = std::function<void(UWorld* World)>;

// Content makes its levels known under their paths ("/Game/Maps/InGame"); loading a map makes a
// world and runs its function. False, and nothing changes, when the path is taken or the function
// empty.
ENGINE_API bool RegisterMap(FName Path, FMapPopulateFunction Populate);
// Null for a path no map is registered under.
ENGINE_API const FMapPopulateFunction* FindMap(FName Path);
