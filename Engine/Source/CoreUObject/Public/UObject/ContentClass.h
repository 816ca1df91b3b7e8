#pragma once

#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/ReflectionBuilder.h"

#include <functional>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>

// Content classes: what the designers' Blueprint subclasses are made of. Each is made at run time
// from a native parent, whose native class lays its objects out and constructs them; the content
// class adds property defaults, overrides of its parents' events, functions of its own and
// interfaces implemented by content alone. Every call refuses bad input (a missing class, a name
// that does not exist or is taken, a type that does not fit) with null or false, never a crash.

// The content class "ClassName" in the content package PackagePath, found by the path
// "PackagePath.ClassName". It takes the parent's inheritable flags and configuration. Objects of it
// get the native constructor, then the content defaults of every content class above them, the
// farthest first. Null when the parent is missing or an interface, a name cannot form a path, the
// package holds compiled-in classes or the name is taken.
COREUOBJECT_API UClass* CreateContentClass(const TCHAR* PackagePath, const TCHAR* ClassName, UClass* Parent);

// True for a class made by CreateContentClass.
COREUOBJECT_API bool IsContentClass(const UClass* Class);

// Overrides the event Name that the class has from its parents or its interfaces: a function of
// this class with the same parameters and flags, but Body as its implementation. Null unless the
// class is a content class that has not overridden Name yet and Name is an event (native events,
// interface events and content functions are; plain native functions are not).
COREUOBJECT_API UFunction* OverrideFunction(UClass* Class, FName Name, FScriptFunctionBody Body);

// From inside an override: runs the function it replaced (for a native event, the native body) on
// the same parameter block, as content's call to the parent does.
COREUOBJECT_API void CallParentFunction(const UFunction* Override, UObject* Object, void* Parms);

// The first step of adding a function to a content class: an empty function named Name, owned by
// the class. Null unless the class is a content class that has no function of that name in reach,
// since a second function of an event's name would shadow the event with other parameters.
COREUOBJECT_API UFunction* NewContentFunction(UClass* Class, FName Name, EFunctionFlags Flags);

// True when a property holds values of type T exactly: same kind, size and declared type.
template <typename T>
bool PropertyHoldsType(const FProperty& Property)
{
	return Property.GetKind() == TPropertyTraits<T>::Kind && Property.GetSize() == static_cast<int32>(sizeof(T))
		&& Property.GetCPPType() == TypeNameOf<T>();
}

// A content default: every new object of the class (and of its subclasses) starts with Value in the
// property. T must be the property's declared type (TObjectPtr<UFoo>, not UFoo*). False, and
// nothing is set, for a native class, a missing property or a type that does not fit.
template <typename T>
bool SetContentDefault(UClass* Class, FName PropertyName, T Value)
{
	const FProperty* Property = IsContentClass(Class) ? Class->FindPropertyByName(PropertyName) : nullptr;
	if (!Property || !PropertyHoldsType<T>(*Property))
	{
		return false;
	}
	Class->AddDefaultValue([Property, Value = std::move(Value)](UObject* Object)
		{ Property->CopyValue(Property->ContainerPtrToValuePtr(Object), &Value); });
	return true;
}

// Reads and writes the parameter block of a function that takes Params and returns TReturn.
template <typename TReturn, typename... Params>
struct TContentCall
{
	using FLayout = typename TParamBlock<TReturn, Params...>::FLayout;
	static constexpr size_t NumParams = sizeof...(Params);
	static constexpr bool bHasReturn = !std::is_void_v<TReturn>;

	// True when Function's parameter block is laid out as this call's, value by value.
	static bool Fits(const UFunction* Function)
	{
		if (!Function || Function->ParmsSize != FLayout::Size
			|| Function->NumParms != static_cast<int32>(NumParams + (bHasReturn ? 1 : 0))
			|| Function->GetOwnProperties().size() != static_cast<size_t>(Function->NumParms)
			|| (Function->GetReturnProperty() != nullptr) != bHasReturn)
		{
			return false;
		}
		const auto& Properties = Function->GetOwnProperties();
		return [&]<size_t... Indices>(std::index_sequence<Indices...>)
		{
			bool bFits = (ValueFits<FParam<Indices>>(*Properties[Indices], Indices) && ...);
			if constexpr (bHasReturn)
			{
				bFits = bFits && ValueFits<TReturn>(*Properties[NumParams], NumParams);
			}
			return bFits;
		}(std::index_sequence_for<Params...>{});
	}

	// Calls Body(Self, parameters...) with the values of the block and stores its result there.
	template <typename TBody>
	static void Run(TBody& Body, UObject* Self, void* Parms)
	{
		uint8* Block = static_cast<uint8*>(Parms);
		[&]<size_t... Indices>(std::index_sequence<Indices...>)
		{
			if constexpr (bHasReturn)
			{
				*std::launder(reinterpret_cast<TReturn*>(Block + FLayout::Offsets[NumParams])) =
					Body(Self, *std::launder(reinterpret_cast<FParam<Indices>*>(Block + FLayout::Offsets[Indices]))...);
			}
			else
			{
				Body(Self, *std::launder(reinterpret_cast<FParam<Indices>*>(Block + FLayout::Offsets[Indices]))...);
			}
		}(std::index_sequence_for<Params...>{});
	}

private:
	template <size_t Index>
	using FParam = std::decay_t<std::tuple_element_t<Index, std::tuple<Params...>>>;

	template <typename T>
	static bool ValueFits(const FProperty& Property, size_t Index)
	{
		return PropertyHoldsType<T>(Property) && Property.GetOffset() == FLayout::Offsets[Index];
	}
};

// OverrideFunction with the block unpacked: Body takes the object and the event's parameters (Params,
// given explicitly) and returns the event's result, e.g.
//   OverrideEvent<bool>(Class, "PlayAnim", [](UObject* Self, bool bIsHitAnim) { ... });
//   OverrideEvent<>(Class, "GetEnemyType", [](UObject* Self) { return EMaskType::Pink; });
// Null as for OverrideFunction, and when the event's parameters or result are not those.
template <typename... Params, typename TBody>
UFunction* OverrideEvent(UClass* Class, FName Name, TBody Body)
{
	using FReturn = std::invoke_result_t<TBody&, UObject*, std::decay_t<Params>&...>;
	using FCall = TContentCall<FReturn, Params...>;
	if (!Class || !FCall::Fits(Class->FindFunctionByName(Name)))
	{
		return nullptr;
	}
	return OverrideFunction(Class, Name,
		[Body = std::move(Body)](UObject* Self, void* Parms) mutable { FCall::Run(Body, Self, Parms); });
}

// A function of the content class's own, callable and bindable by name, taking Params named
// ParamNames; content subclasses may override it. Null as for NewContentFunction, and when the
// number of names is not that of the parameters.
template <typename... Params>
UFunction* AddContentFunction(UClass* Class, FName Name, std::initializer_list<const TCHAR*> ParamNames,
	std::type_identity_t<std::function<void(UObject*, Params...)>> Body)
{
	if (ParamNames.size() != sizeof...(Params))
	{
		return nullptr;
	}
	UFunction* Function = NewContentFunction(Class, Name, FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent);
	if (Function)
	{
		TFunctionParams<TTypeList<Params...>, void>::Describe(Function, ParamNames);
		Function->SetScriptBody([Body = std::move(Body)](UObject* Self, void* Parms) mutable
			{ TContentCall<void, Params...>::Run(Body, Self, Parms); });
	}
	return Function;
}

// The content class implements the interface without a native part: ClassImplementsInterface
// answers true, ObjectInterfaceAddress null, and the interface's events do nothing unless the class
// overrides them. False when the class is not a content class or already implements it.
template <typename TInterfaceClass>
bool AddContentInterface(UClass* Class)
{
	static_assert(std::is_base_of_v<UInterface, TInterfaceClass>, "Content implements the U class of an interface");
	if (!IsContentClass(Class) || Class->ImplementsInterface(TInterfaceClass::StaticClass()))
	{
		return false;
	}
	Class->AddInterface({&TInterfaceClass::StaticClass, nullptr});
	return true;
}
