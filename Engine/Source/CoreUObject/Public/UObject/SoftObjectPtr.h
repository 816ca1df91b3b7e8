#pragma once

#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

// A reference by path to an object that may not be loaded. Everything the stand-in knows is in
// memory, so resolving it is a lookup by path.
template <typename T>
class TSoftObjectPtr
{
public:
	TSoftObjectPtr() = default;
	explicit TSoftObjectPtr(const FString& InPath) : Path(InPath) {}
	TSoftObjectPtr(T* Object) : Path(Object ? Object->GetPathName() : FString()) {}

	const FString& ToString() const { return Path; }
	bool IsNull() const { return Path.IsEmpty(); }
	T* Get() const { return Path.IsEmpty() ? nullptr : FindObject<T>(*Path); }
	T* LoadSynchronous() const { return Get(); }
	bool operator==(const TSoftObjectPtr& Other) const = default;

private:
	FString Path;
};
