#pragma once

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/TypeTraits.h"
#include "UObject/UObjectGlobals.h"

#include <initializer_list>

// What the header tool's generated code calls to build the reflection records. The generated code
// names members and gives flags; the types come from the member pointers.

COREUOBJECT_API void RegisterClassForType(const void* TypeKey, UClass* Class);
COREUOBJECT_API UClass* FindClassForType(const void* TypeKey);
[[noreturn]] COREUOBJECT_API void ReflectionFatal(const FString& Message);

template <typename T>
struct TPropertyFactory
{
	static std::unique_ptr<FProperty> Make(FName Name, EPropertyFlags Flags, EPropertyAccess Access, int32 Offset)
	{
		using FTraits = TPropertyTraits<T>;
		auto Property = std::make_unique<FProperty>();
		Property->Name = Name;
		Property->Kind = FTraits::Kind;
		Property->PropertyFlags = Flags;
		Property->Access = Access;
		Property->Offset = Offset;
		Property->Ops = &TypeOpsOf<T>();
		Property->CPPType = TypeNameOf<T>();
		Property->ReferencedTypeKey = FTraits::ReferencedType();
		if constexpr (FTraits::Kind == EPropertyKind::Enum)
		{
			Property->EnumGetter = &StaticEnum<T>;
		}
		else if constexpr (FTraits::Kind == EPropertyKind::Array)
		{
			Property->Inner = TPropertyFactory<typename T::ElementType>::Make(Name, CPF_None, Access, 0);
		}
		else if constexpr (FTraits::Kind == EPropertyKind::MulticastDelegate)
		{
			Property->SignatureName = FName(T::SignatureFunctionName());
		}
		else if constexpr (FTraits::Kind == EPropertyKind::Struct)
		{
			FString StructName = Property->CPPType;
			Property->StructName = FName(StructName.StartsWith("F") ? StructName.Mid(1) : StructName);
		}
		return Property;
	}
};

// The offset of a data member, found without an object.
template <typename TClass, typename TMember>
int32 MemberOffset(TMember TClass::*Member)
{
	alignas(TClass) static unsigned char Storage[sizeof(TClass)];
	const TClass* Object = reinterpret_cast<const TClass*>(Storage);
	return static_cast<int32>(reinterpret_cast<const unsigned char*>(&(Object->*Member)) - Storage);
}

template <typename TParamList, typename TReturn>
struct TFunctionParams;
template <typename... Params, typename TReturn>
struct TFunctionParams<TTypeList<Params...>, TReturn>
{
	using FBlock = TParamBlock<TReturn, Params...>;
	using FLayout = typename FBlock::FLayout;
	static constexpr size_t NumParams = sizeof...(Params);

	// Adds the parameter (and return value) properties to a function, named as given.
	static void Describe(UFunction* Function, std::initializer_list<const TCHAR*> Names)
	{
		if (Names.size() != NumParams)
		{
			ReflectionFatal(FString::Printf("Function %s names %d parameters but has %d", *Function->GetName(),
				static_cast<int>(Names.size()), static_cast<int>(NumParams)));
		}
		const TCHAR* const* Name = Names.begin();
		size_t Index = 0;
		(AddParam<Params>(Function, *Name++, Index++), ...);
		(void)Name;
		if constexpr (!std::is_void_v<TReturn>)
		{
			Function->AddProperty(TPropertyFactory<TReturn>::Make(FName("ReturnValue"),
				CPF_Parm | CPF_OutParm | CPF_ReturnParm, EPropertyAccess::Public, FLayout::Offsets[NumParams]));
		}
		Function->ParmsSize = FLayout::Size;
		Function->ParmsAlignment = FLayout::Alignment;
		Function->NumParms = static_cast<int32>(NumParams + (std::is_void_v<TReturn> ? 0 : 1));
	}

	// True when Function takes exactly these parameters and returns nothing.
	static bool Matches(const UFunction* Function)
	{
		if (!Function || Function->ParmsSize != FLayout::Size || Function->GetReturnProperty()
			|| Function->NumParms != static_cast<int32>(NumParams))
		{
			return false;
		}
		const auto& Properties = Function->GetOwnProperties();
		size_t Index = 0;
		bool bMatches = true;
		((bMatches = bMatches && Properties[Index]->GetKind() == TPropertyTraits<std::decay_t<Params>>::Kind
			  && Properties[Index]->GetSize() == static_cast<int32>(sizeof(std::decay_t<Params>))
			  && Properties[Index]->GetOffset() == FLayout::Offsets[Index],
			 ++Index),
			...);
		return bMatches;
	}

private:
	template <typename Param>
	static void AddParam(UFunction* Function, const TCHAR* Name, size_t Index)
	{
		using FValue = std::decay_t<Param>;
		EPropertyFlags Flags = CPF_Parm;
		if constexpr (std::is_reference_v<Param>)
		{
			Flags |= CPF_OutParm | CPF_ReferenceParm;
			if constexpr (std::is_const_v<std::remove_reference_t<Param>>)
			{
				Flags |= CPF_ConstParm;
			}
			Function->FunctionFlags |= FUNC_HasOutParms;
		}
		Function->AddProperty(TPropertyFactory<FValue>::Make(FName(Name), Flags, EPropertyAccess::Public, FLayout::Offsets[Index]));
	}
};

template <typename TFunctionPtr>
using TFunctionParamsOf = TFunctionParams<typename TMemberFunctionTraits<TFunctionPtr>::ParamList,
	typename TMemberFunctionTraits<TFunctionPtr>::ReturnType>;

// The object a thunk calls: the object itself, or its native part for an interface's function.
template <typename TClass>
TClass* ResolveCallTarget(UObject* Object)
{
	if constexpr (std::is_base_of_v<UObject, TClass>)
	{
		return static_cast<TClass*>(Object);
	}
	else
	{
		return static_cast<TClass*>(Object->ObjectInterfaceAddress(TClass::UClassType::StaticClass()));
	}
}

// Calls the native function Fn with the values of a parameter block and stores its result there.
template <auto Fn>
void NativeThunk(UObject* Context, void* Parms)
{
	using FTraits = TMemberFunctionTraits<decltype(Fn)>;
	using FParams = TFunctionParamsOf<decltype(Fn)>;
	auto* Target = ResolveCallTarget<typename FTraits::ClassType>(Context);
	if (!Target)
	{
		return;
	}
	uint8* Block = static_cast<uint8*>(Parms);
	[&]<typename... Params, size_t... Indices>(TTypeList<Params...>, std::index_sequence<Indices...>)
	{
		if constexpr (std::is_void_v<typename FTraits::ReturnType>)
		{
			(Target->*Fn)(*std::launder(reinterpret_cast<std::decay_t<Params>*>(Block + FParams::FLayout::Offsets[Indices]))...);
		}
		else
		{
			using FReturn = typename FTraits::ReturnType;
			*std::launder(reinterpret_cast<FReturn*>(Block + FParams::FLayout::Offsets[sizeof...(Params)])) =
				(Target->*Fn)(*std::launder(reinterpret_cast<std::decay_t<Params>*>(Block + FParams::FLayout::Offsets[Indices]))...);
		}
	}(typename FTraits::ParamList{}, std::make_index_sequence<FParams::NumParams>{});
}

COREUOBJECT_API UFunction* NewReflectedFunction(UObject* Outer, const TCHAR* Name, EFunctionFlags Flags);

template <typename TClass>
class TClassBuilder
{
public:
	explicit TClassBuilder(UClass* InClass) : Class(InClass) {}

	void ClassFlags(EClassFlags Flags) { Class->ClassFlags |= Flags; }
	void ConfigName(const TCHAR* Name) { Class->ClassConfigName = FName(Name); }

	template <auto Member>
	void Property(const TCHAR* Name, EPropertyFlags Flags, EPropertyAccess Access)
	{
		using FValue = std::remove_reference_t<decltype(std::declval<TClass&>().*Member)>;
		Class->AddProperty(TPropertyFactory<FValue>::Make(FName(Name), Flags, Access, MemberOffset(Member)));
	}

	template <auto Fn>
	void Function(const TCHAR* Name, EFunctionFlags Flags, std::initializer_list<const TCHAR*> ParamNames)
	{
		UFunction* NewFunction = NewReflectedFunction(Class, Name, Flags);
		if constexpr (TMemberFunctionTraits<decltype(Fn)>::bConst)
		{
			NewFunction->FunctionFlags |= FUNC_Const;
		}
		TFunctionParamsOf<decltype(Fn)>::Describe(NewFunction, ParamNames);
		NewFunction->SetNativeFunc(&NativeThunk<Fn>);
		Class->AddFunction(NewFunction);
	}

	template <typename TInterface>
	void Interface()
	{
		Class->AddInterface({&TInterface::UClassType::StaticClass,
			[](UObject* Object) -> void* { return static_cast<TInterface*>(static_cast<TClass*>(Object)); }});
	}

private:
	UClass* Class;
};

// Makes the class record of a native class: its super first, then its own members.
COREUOBJECT_API UClass* NewNativeClass(UPackage* Package, const TCHAR* Name, UClass* SuperClass, int32 Size,
	int32 Alignment, FClassConstructor Constructor);

template <typename T>
void ConstructNativeObject(const FObjectInitializer& ObjectInitializer)
{
	if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
	{
		new (ObjectInitializer.GetObj()) T(ObjectInitializer);
	}
	else
	{
		new (ObjectInitializer.GetObj()) T();
	}
}

template <typename T>
UClass* ConstructReflectedClass(UPackage* Package, const TCHAR* Name)
{
	UClass* Class = NewNativeClass(Package, Name, T::Super::StaticClass(), static_cast<int32>(sizeof(T)),
		static_cast<int32>(alignof(T)), &ConstructNativeObject<T>);
	RegisterClassForType(TypeKeyOf<T>(), Class);
	TClassBuilder<T> Builder(Class);
	T::StaticRegisterReflection(Builder);
	Class->InheritFromSuper();
	return Class;
}

struct FEnumeratorRecord
{
	const TCHAR* Name;
	int64 Value;
};
COREUOBJECT_API UEnum* ConstructReflectedEnum(UPackage* Package, const TCHAR* Name,
	std::initializer_list<FEnumeratorRecord> Enumerators);

template <typename TDelegate>
UFunction* ConstructDelegateSignature(UPackage* Package, const TCHAR* Name, std::initializer_list<const TCHAR*> ParamNames)
{
	UFunction* Signature = NewReflectedFunction(Package, Name, FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate);
	TDelegate::FSignatureParams::Describe(Signature, ParamNames);
	Package->AddMember(Signature);
	return Signature;
}

// Finds the package or makes it, flagged as compiled in, and builds its members once.
COREUOBJECT_API UPackage* ConstructReflectedPackage(const TCHAR* Name, void (*ConstructMembers)(UPackage* Package));

// One per generated file: what the file registers, queued until the engine processes it.
struct COREUOBJECT_API FRegisterCompiledInInfo
{
	FRegisterCompiledInInfo(const TCHAR* PackageName, UClass* (*ClassFunction)(), std::initializer_list<UEnum* (*)()> EnumFunctions);
};

// One per module. Packages are built on first demand, so recording it is all it does.
struct COREUOBJECT_API FRegisterCompiledInPackage
{
	FRegisterCompiledInPackage(const TCHAR* PackageName, UPackage* (*ConstructFunction)());
};

// Builds every class and enum whose registration is still queued. The engine calls it at start-up,
// after the modules are loaded.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

// What each generated file registered, once processed: which package, class and enums.
struct FCompiledInRecord
{
	FName PackageName;
	UClass* Class = nullptr;
	TArray<UEnum*> Enums;
};
COREUOBJECT_API const TArray<FCompiledInRecord>& GetProcessedCompiledInRecords();
