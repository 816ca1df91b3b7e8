#pragma once

#include "CoreTypes.h"

#include <vector>

class UObject;

// Every live object has a slot here. A slot's serial number changes whenever it is reused, so a
// weak pointer (index, serial) never mistakes a new object for the one it saw.
class COREUOBJECT_API FUObjectArray
{
public:
	struct FItem
	{
		UObject* Object = nullptr;
		int32 SerialNumber = 0;
	};

	// Made on first use and never destroyed: objects may still be torn down by other static
	// destructors at exit. Inline, because every weak pointer read goes through it.
	static FUObjectArray& Get()
	{
		static FUObjectArray* Array = new FUObjectArray();
		return *Array;
	}

	int32 AllocateIndex(UObject* Object);
	void FreeIndex(int32 Index);
	int32 GetSerialNumber(int32 Index) const { return Items[static_cast<size_t>(Index)].SerialNumber; }
	// The live object in a slot if its serial still matches, else null. Garbage objects are returned
	// too; callers decide whether garbage counts.
	UObject* GetObject(int32 Index, int32 SerialNumber) const
	{
		if (Index < 0 || static_cast<size_t>(Index) >= Items.size())
		{
			return nullptr;
		}
		const FItem& Item = Items[static_cast<size_t>(Index)];
		return Item.SerialNumber == SerialNumber ? Item.Object : nullptr;
	}
	UObject* GetObjectAt(int32 Index) const { return Items[static_cast<size_t>(Index)].Object; }
	int32 Num() const { return static_cast<int32>(Items.size()); }
	// The live objects: the slots less those free for reuse.
	int32 GetObjectArrayNumMinusAvailable() const { return Num() - static_cast<int32>(FreeIndices.size()); }

private:
	std::vector<FItem> Items;
	std::vector<int32> FreeIndices;
	int32 NextSerialNumber = 1;
};
