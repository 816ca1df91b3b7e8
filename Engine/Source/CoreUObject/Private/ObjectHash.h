#pragma once

#include "UObject/Object.h"

#include <unordered_map>

// Objects by (outer, name). Names are unique within an outer, which NewObject ensures.
class FObjectHash
{
public:
	static FObjectHash& Get();

	void Add(UObject* Object);
	void Remove(UObject* Object);
	UObject* Find(const UObject* Outer, FName Name) const;
	// Follows a path of names separated by '.' or ':', starting inside Outer, or from the top
	// level (packages) when Outer is null.
	UObject* FindPath(UObject* Outer, const TCHAR* Path) const;

private:
	struct FKey
	{
		const UObject* Outer;
		FName Name;
		bool operator==(const FKey& Other) const = default;
	};
	struct FKeyHash
	{
		size_t operator()(const FKey& Key) const noexcept
		{
			return std::hash<const void*>()(Key.Outer) ^ (std::hash<FName>()(Key.Name) * 0x9E3779B97F4A7C15ull);
		}
	};
	std::unordered_map<FKey, UObject*, FKeyHash> Objects;
};
