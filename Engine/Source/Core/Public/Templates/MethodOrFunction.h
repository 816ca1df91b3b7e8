#pragma once

#include <cstring>
#include <functional>
#include <utility>

template <typename FuncType>
class TMethodOrFunction;

// A callable that is a method of an object or any function. A method is kept inline: an object
// pointer and a method pointer together do not fit std::function's own storage, so binding one
// there would allocate, as would every copy of it.
template <typename... ArgTypes>
class TMethodOrFunction<void(ArgTypes...)>
{
public:
	TMethodOrFunction() = default;
	template <class UserClass>
	TMethodOrFunction(UserClass* InObject, void (UserClass::*InMethod)(ArgTypes...))
		: Object(InObject)
		, CallMethod(&CallMethodOf<UserClass>)
	{
		static_assert(sizeof(InMethod) <= sizeof(Method));
		std::memcpy(Method, &InMethod, sizeof(InMethod));
	}
	explicit TMethodOrFunction(std::function<void(ArgTypes...)> InFunction) : Function(std::move(InFunction)) {}

	explicit operator bool() const { return CallMethod || Function; }
	void operator()(ArgTypes... Args) const
	{
		if (CallMethod)
		{
			CallMethod(Object, Method, std::forward<ArgTypes>(Args)...);
		}
		else
		{
			Function(std::forward<ArgTypes>(Args)...);
		}
	}

private:
	template <class UserClass>
	static void CallMethodOf(void* Target, const unsigned char* Storage, ArgTypes... Args)
	{
		void (UserClass::*TargetMethod)(ArgTypes...);
		std::memcpy(&TargetMethod, Storage, sizeof(TargetMethod));
		(static_cast<UserClass*>(Target)->*TargetMethod)(std::forward<ArgTypes>(Args)...);
	}

	void* Object = nullptr;
	void (*CallMethod)(void* Target, const unsigned char* Storage, ArgTypes... Args) = nullptr;
	// A pointer to a method of a class with a single base is two pointers wide.
	unsigned char Method[2 * sizeof(void*)] = {};
	std::function<void(ArgTypes...)> Function;
};
