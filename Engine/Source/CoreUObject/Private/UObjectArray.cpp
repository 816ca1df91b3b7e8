#include "UObject/UObjectArray.h"

FUObjectArray& FUObjectArray::Get()
{
	// Never destroyed: objects may still be torn down by other static destructors at exit.
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}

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
