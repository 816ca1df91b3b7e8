#pragma once

#include "UObject/ReflectionBuilder.h"

// How code raises an overridable native event of a class: a native owner of the function found by
// name means no content override, so the virtual native body runs directly; otherwise the content
// implementation runs through the reflected call.
template <typename TObject, typename TImplementation, typename... ArgTypes>
decltype(auto) DispatchClassEvent(TObject* Object, const FName& EventName, TImplementation Implementation, ArgTypes&&... Args)
{
	using FTraits = TMemberFunctionTraits<TImplementation>;
	using FReturn = typename FTraits::ReturnType;
	UFunction* Function = Object->FindFunctionOrFail(EventName);
	if (Function->GetOwnerClass()->IsNative())
	{
		return (Object->*Implementation)(std::forward<ArgTypes>(Args)...);
	}
	typename TFunctionParamsOf<TImplementation>::FBlock Block(std::forward<ArgTypes>(Args)...);
	const_cast<std::remove_const_t<TObject>*>(Object)->ProcessScriptEvent(Function, Block.Data());
	if constexpr (!std::is_void_v<FReturn>)
	{
		return FReturn(Block.ReturnValue());
	}
}

// How code raises an event of an interface on any object: the function found by name on the
// object's class (a content override, or the interface's own, which calls the native part); else
// the native part directly; else nothing, and a default result. A function of the event's name
// whose parameters differ from the event's is passed over: it would read past the block.
template <typename TImplementation, typename... ArgTypes>
auto DispatchInterfaceEvent(const UObject* Object, const FName& EventName, TImplementation Implementation, ArgTypes&&... Args)
	-> typename TMemberFunctionTraits<TImplementation>::ReturnType
{
	using FTraits = TMemberFunctionTraits<TImplementation>;
	using FInterface = typename FTraits::ClassType;
	using FReturn = typename FTraits::ReturnType;
	if (!Object)
	{
		return FReturn();
	}
	UObject* Target = const_cast<UObject*>(Object);
	UFunction* Function = Target->FindFunction(EventName);
	const UFunction* Declared = FInterface::UClassType::StaticClass()->FindOwnFunction(EventName);
	if (Function && (Function == Declared || Function->IsSignatureCompatibleWith(Declared)))
	{
		typename TFunctionParamsOf<TImplementation>::FBlock Block(std::forward<ArgTypes>(Args)...);
		Target->ProcessScriptEvent(Function, Block.Data());
		if constexpr (!std::is_void_v<FReturn>)
		{
			return FReturn(Block.ReturnValue());
		}
		else
		{
			return;
		}
	}
	if (void* NativePart = Target->ObjectInterfaceAddress(FInterface::UClassType::StaticClass()))
	{
		return (static_cast<FInterface*>(NativePart)->*Implementation)(std::forward<ArgTypes>(Args)...);
	}
	return FReturn();
}
