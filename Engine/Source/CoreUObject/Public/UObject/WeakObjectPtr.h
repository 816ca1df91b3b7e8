#pragma once

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

#include <type_traits>

// A reference that does not keep its object: it reads null once the object is destroyed, even if
// the memory is later reused for another object.
class COREUOBJECT_API FWeakObjectPtr
{
public:
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { Set(Object); }

	void Set(const UObject* Object);
	void Reset() { Set(nullptr); }
	// The object if it still lives and is not garbage.
	UObject* Get() const
	{
		UObject* Object = FUObjectArray::Get().GetObject(ObjectIndex, ObjectSerialNumber);
		return ::IsValid(Object) ? Object : nullptr;
	}
	bool IsValid() const { return Get() != nullptr; }
	// True if it was never set (as opposed to set and now stale).
	bool IsExplicitlyNull() const { return ObjectIndex < 0; }
	bool operator==(const FWeakObjectPtr& Other) const = default;

private:
	int32 ObjectIndex = -1;
	int32 ObjectSerialNumber = 0;
};

template <typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(U* Object) : Weak(static_cast<const UObject*>(static_cast<T*>(Object)))
	{
	}

	T* Get() const { return static_cast<T*>(Weak.Get()); }
	bool IsValid() const { return Weak.IsValid(); }
	void Reset() { Weak.Reset(); }
	T* operator->() const { return Get(); }
	explicit operator bool() const { return IsValid(); }
	bool operator==(const TWeakObjectPtr& Other) const = default;

private:
	FWeakObjectPtr Weak;
};
