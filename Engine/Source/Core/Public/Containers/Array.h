/*
 * Manages a growing block of raw storage in which the first ArrayNum slots hold live objects and
 * the rest, up to ArrayMax, are unconstructed. Single additions go through Emplace, which
 * constructs in place and calls Grow when the block is full; removals close the gap and destroy
 * the tail but keep the storage. Pointers, references and iterators into the array die when Empty
 * or Grow releases the block. Copies duplicate the elements, while moves hand over the block
 * itself.
 */
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

inline constexpr int32 INDEX_NONE = -1;

// The engine's dynamic array. Elements are stored contiguously; unlike std::vector a TArray<bool>
// holds real bools, so a reference to an element can be handed out like any other.
template <typename T>
class TArray
{
public:
	using ElementType = T;

	TArray() = default;
	TArray(std::initializer_list<T> Items)
	{
		Reserve(static_cast<int32>(Items.size()));
		for (const T& Item : Items)
		{
			Add(Item);
		}
	}
	TArray(const TArray& Other) { CopyFrom(Other); }
	TArray(TArray&& Other) noexcept
		: Data(std::exchange(Other.Data, nullptr))
		, ArrayNum(std::exchange(Other.ArrayNum, 0))
		, ArrayMax(std::exchange(Other.ArrayMax, 0))
	{
	}
	TArray& operator=(const TArray& Other)
	{
		// Without this test a self-assignment would empty the array before reading from it.
		if (this != &Other)
		{
			Empty();
			CopyFrom(Other);
		}
		return *this;
	}
	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			Empty();
			Data = std::exchange(Other.Data, nullptr);
			ArrayNum = std::exchange(Other.ArrayNum, 0);
			ArrayMax = std::exchange(Other.ArrayMax, 0);
		}
		return *this;
	}
	~TArray() { Empty(); }

	int32 Num() const { return ArrayNum; }
	int32 Max() const { return ArrayMax; }
	bool IsEmpty() const { return ArrayNum == 0; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

	T* GetData() { return Data; }
	const T* GetData() const { return Data; }

	T& operator[](int32 Index)
	{
		assert(IsValidIndex(Index));
		return Data[Index];
	}
	const T& operator[](int32 Index) const
	{
		assert(IsValidIndex(Index));
		return Data[Index];
	}
	// Counts back from the end: with 5 elements, Last(1) is index 5 - 1 - 1 = 3.
	T& Last(int32 IndexFromEnd = 0) { return (*this)[ArrayNum - 1 - IndexFromEnd]; }
	const T& Last(int32 IndexFromEnd = 0) const { return (*this)[ArrayNum - 1 - IndexFromEnd]; }
	// Removes the last element and answers it; the array must not be empty.
	T Pop()
	{
		T Item = std::move(Last());
		RemoveAt(ArrayNum - 1);
		return Item;
	}

	int32 Add(const T& Item) { return Emplace(Item); }
	int32 Add(T&& Item) { return Emplace(std::move(Item)); }
	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		if (ArrayNum == ArrayMax)
		{
			// Construct first: an argument may refer to an element that the growth moves.
			T Item(std::forward<ArgTypes>(Args)...);
			Grow(ArrayNum + 1);
			new (Data + ArrayNum) T(std::move(Item));
		}
		else
		{
			// No element moves here, so arguments that refer into the array stay valid during
			// construction.
			new (Data + ArrayNum) T(std::forward<ArgTypes>(Args)...);
		}
		return ArrayNum++;
	}
	int32 AddUnique(const T& Item)
	{
		const int32 Found = Find(Item);
		return Found != INDEX_NONE ? Found : Add(Item);
	}
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 First = ArrayNum;
		Reserve(ArrayNum + Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// T() value-initialises, so plain numbers start at 0 and pointers at null. ArrayNum
			// rises one by one, so it covers just the finished elements if a constructor throws.
			new (Data + ArrayNum) T();
			++ArrayNum;
		}
		return First;
	}
	void Append(const TArray& Other)
	{
		// With the room reserved, no Add below reallocates, so the loop over Other stays valid
		// even when Other is this array.
		Reserve(ArrayNum + Other.ArrayNum);
		if constexpr (std::is_trivially_copyable_v<T>)
		{
			// In one block: the world copies its actor list this way every frame. Safe for an
			// array appended to itself, as the copy goes past the elements it reads.
			std::uninitialized_copy(Other.Data, Other.Data + Other.ArrayNum, Data + ArrayNum);
			ArrayNum += Other.ArrayNum;
		}
		else
		{
			for (const T& Item : Other)
			{
				Add(Item);
			}
		}
	}
	// Copies Item before anything moves, as it may refer to an element of this array.
	void Insert(const T& Item, int32 Index) { Insert(T(Item), Index); }
	void Insert(T&& Item, int32 Index)
	{
		assert(Index >= 0 && Index <= ArrayNum);
		Add(std::move(Item));
		// The new element sits last and is rotated into place: inserting X at 1 in A B C goes from
		// A B C X to A X B C.
		std::rotate(Data + Index, Data + ArrayNum - 1, Data + ArrayNum);
	}

	void RemoveAt(int32 Index, int32 Count = 1)
	{
		assert(Index >= 0 && Count >= 0 && Index + Count <= ArrayNum);
		// With 5 elements, RemoveAt(1, 2) moves elements 3 and 4 into slots 1 and 2, then destroys
		// slots 3 and 4.
		std::move(Data + Index + Count, Data + ArrayNum, Data + Index);
		for (int32 Slot = ArrayNum - Count; Slot < ArrayNum; ++Slot)
		{
			Data[Slot].~T();
		}
		ArrayNum -= Count;
	}
	// Removes every element equal to Item, keeping the order of the others; returns how many.
	int32 Remove(const T& Item)
	{
		return RemoveAll([&Item](const T& Element) { return Element == Item; });
	}
	template <typename PredicateType>
	int32 RemoveAll(PredicateType Predicate)
	{
		// remove_if moves the kept elements to the front in order. The slots from NewEnd on are
		// still constructed objects and need their destructors run.
		T* NewEnd = std::remove_if(Data, Data + ArrayNum, Predicate);
		const int32 Removed = static_cast<int32>((Data + ArrayNum) - NewEnd);
		for (T* Slot = NewEnd; Slot != Data + ArrayNum; ++Slot)
		{
			Slot->~T();
		}
		ArrayNum -= Removed;
		return Removed;
	}

	// Empties the array. With no slack asked for, the storage is released too.
	void Empty(int32 Slack = 0)
	{
		DestroyElements();
		// Storage of exactly the wanted size is kept. Otherwise it is replaced, and the minimum in
		// Grow applies, so Empty(2) leaves room for 4.
		if (ArrayMax != Slack)
		{
			::operator delete(Data, std::align_val_t(alignof(T)));
			Data = nullptr;
			ArrayMax = 0;
			if (Slack > 0)
			{
				Grow(Slack);
			}
		}
	}
	void Reset() { DestroyElements(); }
	void Reserve(int32 Count)
	{
		if (Count > ArrayMax)
		{
			Grow(Count);
		}
	}
	void SetNum(int32 NewNum)
	{
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	int32 Find(const T& Item) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
	template <typename PredicateType>
	T* FindByPredicate(PredicateType Predicate)
	{
		for (T& Item : *this)
		{
			if (Predicate(Item))
			{
				return &Item;
			}
		}
		return nullptr;
	}

	bool operator==(const TArray& Other) const
	{
		return ArrayNum == Other.ArrayNum && std::equal(Data, Data + ArrayNum, Other.Data);
	}

	T* begin() { return Data; }
	T* end() { return Data + ArrayNum; }
	const T* begin() const { return Data; }
	const T* end() const { return Data + ArrayNum; }

private:
	// Expects an empty array, as it appends; both callers ensure that.
	void CopyFrom(const TArray& Other)
	{
		Reserve(Other.ArrayNum);
		for (const T& Item : Other)
		{
			Add(Item);
		}
	}
	void DestroyElements()
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			Data[Index].~T();
		}
		ArrayNum = 0;
	}
	void Grow(int32 MinCount)
	{
		// Grows by half, to at least 4 slots and never less than asked: repeated Add gives
		// capacities 4, 6, 9, 13.
		const int32 NewMax = std::max(MinCount, ArrayMax < 4 ? 4 : ArrayMax + ArrayMax / 2);
		T* NewData = static_cast<T*>(::operator new(sizeof(T) * static_cast<SIZE_T>(NewMax), std::align_val_t(alignof(T))));
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			// The old object is destroyed right after the move, because freeing the block below
			// runs no destructors.
			new (NewData + Index) T(std::move(Data[Index]));
			Data[Index].~T();
		}
		::operator delete(Data, std::align_val_t(alignof(T)));
		Data = NewData;
		ArrayMax = NewMax;
	}

	// Null exactly while ArrayMax is 0.
	T* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};
