#pragma once

#include "UObject/ReflectionBuilder.h"
#include "UObject/WeakObjectPtr.h"

#include <memory>
#include <string_view>
#include <vector>

// A dynamic multicast delegate: a list of (object, function name) called in order. A broadcast
// runs over the list as it stood when the broadcast began, so a handler bound during it first runs
// at the next one.
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	struct FEntry
	{
		FWeakObjectPtr Object;
		FName FunctionName;
		// Resolved when bound; null when the object's class has no such function.
		UFunction* Function = nullptr;
		// The function's native thunk, when it has no content body: a broadcast calls it directly.
		FNativeFuncPtr NativeFunc = nullptr;
	};

	bool IsBound() const;
	int32 NumBindings() const { return InvocationList ? static_cast<int32>(InvocationList->size()) : 0; }
	bool Contains(const UObject* Object, FName FunctionName) const;
	void Clear() { InvocationList.reset(); }

	bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

protected:
	// Appends without a test for an existing binding, after dropping the entries of dead objects.
	void AddEntry(UObject* Object, FName FunctionName, UFunction* Function);
	void Invoke(void* Parms) const;

private:
	std::shared_ptr<const std::vector<FEntry>> InvocationList;
};

template <typename... ParamTypes>
class TDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	using FSignatureParams = TFunctionParams<TTypeList<ParamTypes...>, void>;

	// The typed binding behind AddDynamic: the handler's signature is checked by the compiler.
	template <typename UserClass>
	void __Internal_AddDynamic(UserClass* Object, void (UserClass::*)(ParamTypes...), FName FunctionName)
	{
		AddByName(Object, FunctionName);
	}

	// Binds a function by name, as content does. A function whose parameters do not fit the
	// signature is bound as missing: broadcasts pass over it.
	void AddByName(UObject* Object, FName FunctionName)
	{
		UFunction* Function = Object ? Object->FindFunction(FunctionName) : nullptr;
		AddEntry(Object, FunctionName, FSignatureParams::Matches(Function) ? Function : nullptr);
	}

	void BroadcastDynamicMulticast(ParamTypes... Params) const
	{
		if (IsBound())
		{
			typename FSignatureParams::FBlock Block(Params...);
			Invoke(Block.Data());
		}
	}
};

// The name AddDynamic binds: the text after the last "::" of "&Class::Function".
constexpr std::string_view TrimmedMemberFunctionName(std::string_view Text)
{
	const size_t Separator = Text.rfind("::");
	return Separator == std::string_view::npos ? Text : Text.substr(Separator + 2);
}

#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, FName(TrimmedMemberFunctionName(#FuncName)))
