#include "Engine/MapRegistry.h"

#include <unordered_map>

namespace
{
// Content may register from static initialisers, so the table must exist before the first of them.
std::unordered_map<FName, FMapPopulateFunction>& RegisteredMaps()
{
	static auto* Maps = new std::unordered_map<FName, FMapPopulateFunction>();
	return *Maps;
}
}

bool RegisterMap(FName Path, FMapPopulateFunction Populate)
{
	if (Path.IsNone() || !Populate)
	{
		return false;
	}
	return RegisteredMaps().emplace(Path, std::move(Populate)).second;
}

const FMapPopulateFunction* FindMap(FName Path)
{
	const auto Found = RegisteredMaps().find(Path);
	return Found != RegisteredMaps().end() ? &Found->second : nullptr;
}
