/*
 * Wraps a raw object pointer so that a property's type shows it refers to an object, while it
 * copies, compares and dereferences like the pointer. It does not own the object and does not
 * notice when the object is marked as garbage.
 */
#pragma once

#include "CoreTypes.h"

#include <cstddef>
#include <type_traits>

// A reference to an object held by a property. Works with a forward-declared T, as headers need.
template <typename T>
class TObjectPtr
{
public:
	TObjectPtr() = default;
	TObjectPtr(std::nullptr_t) {}
	TObjectPtr(T* InObject) : Object(InObject) {}
	// Admits derived to base and rejects the reverse at compile time.
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr(const TObjectPtr<U>& Other) : Object(Other.Get())
	{
	}

	T* Get() const { return Object; }
	operator T*() const { return Object; }
	T* operator->() const { return Object; }
	T& operator*() const { return *Object; }
	explicit operator bool() const { return Object != nullptr; }

	bool operator==(const TObjectPtr& Other) const = default;
	bool operator==(std::nullptr_t) const { return Object == nullptr; }
	bool operator==(const T* Other) const { return Object == Other; }

private:
	T* Object = nullptr;
};

template <typename T>
T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
	return Ptr.Get();
}
