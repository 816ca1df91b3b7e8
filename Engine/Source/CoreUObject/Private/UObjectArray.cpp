/*
 * Hands out object slots, last freed first, and gives each allocation a new serial number, which
 * tells a reused slot from its former occupant.
 */
#include "UObject/UObjectArray.h"

int32 FUObjectArray::AllocateIndex(UObject* Object)
{
	int32 Index;
	if (!FreeIndices.empty())
	{
		Index = FreeIndices.back();
		FreeIndices.pop_back();
	}
	else
	{
		Index = static_cast<int32>(Items.size());
		Items.emplace_back();
	}
	Items[static_cast<size_t>(Index)] = FItem{Object, NextSerialNumber++};
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	Items[static_cast<size_t>(Index)] = FItem{};
	FreeIndices.push_back(Index);
}
