/*
 * Keeps one process-wide table of objects keyed by outer and name, and resolves paths by looking
 * up one name at a time, with the object just found as the outer for the next.
 */
#include "ObjectHash.h"

#include <string_view>

FObjectHash& FObjectHash::Get()
{
	static FObjectHash* Hash = new FObjectHash();
	return *Hash;
}

void FObjectHash::Add(UObject* Object)
{
	Objects.emplace(FKey{Object->GetOuter(), Object->GetFName()}, Object);
}

void FObjectHash::Remove(UObject* Object)
{
	const auto Found = Objects.find(FKey{Object->GetOuter(), Object->GetFName()});
	// Add keeps the first entry when a key is taken, so without the pointer check, removing a
	// rejected duplicate would evict the registered object.
	if (Found != Objects.end() && Found->second == Object)
	{
		Objects.erase(Found);
	}
}

UObject* FObjectHash::Find(const UObject* Outer, FName Name) const
{
	const auto Found = Objects.find(FKey{Outer, Name});
	return Found != Objects.end() ? Found->second : nullptr;
}

UObject* FObjectHash::FindPath(UObject* Outer, const TCHAR* Path) const
{
	if (!Path)
	{
		return nullptr;
	}
	std::string_view Rest(Path);
	UObject* Current = Outer;
	// A top-level path begins with the package name, which itself contains '/' but no '.' or ':'.
	while (!Rest.empty())
	{
		// "P.C:F" looks up P, then C in P, then F in C.
		const size_t Separator = Rest.find_first_of(".:");
		const std::string_view Part = Rest.substr(0, Separator);
		if (Part.empty())
		{
			return nullptr;
		}
		Current = Find(Current, FName(Part));
		if (!Current)
		{
			return nullptr;
		}
		Rest = Separator == std::string_view::npos ? std::string_view() : Rest.substr(Separator + 1);
	}
	return Current;
}
