/*
 * Records what the generated code registers and logs the events it dispatches. Static registrar
 * objects append construct functions to shared lists; calling those functions later builds the
 * class, enum and package descriptions through the Construct helpers. A class fills in its own
 * description by passing itself to StaticRegisterReflection with an FClassBuilder. Event calls
 * take a separate path: they are logged by name and then forwarded to the C++ implementation.
 */
#pragma once

// The registration API the generated sources call. It records what it is given so the tests can
// inspect it, and dispatches events straight to their _Implementation.

#include "CoreMinimal.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Each flag has its own bit so that flags combine with `|`. The tests compare whole masks, so an
// extra bit fails them just as a missing one does.
inline constexpr uint64 CLASS_None = 0;
inline constexpr uint64 CLASS_Abstract = 1ull << 0;
inline constexpr uint64 CLASS_Config = 1ull << 1;
inline constexpr uint64 CLASS_Transient = 1ull << 2;
inline constexpr uint64 CLASS_NotPlaceable = 1ull << 3;
inline constexpr uint64 CLASS_EditInlineNew = 1ull << 4;
inline constexpr uint64 CLASS_Interface = 1ull << 5;
inline constexpr uint64 CLASS_MinimalAPI = 1ull << 6;
inline constexpr uint64 CLASS_DefaultToInstanced = 1ull << 7;

// Property flags are a separate set from the class flags: bit 0 means Edit here but Abstract
// there, so the two must not be mixed.
inline constexpr uint64 CPF_None = 0;
inline constexpr uint64 CPF_Edit = 1ull << 0;
inline constexpr uint64 CPF_BlueprintVisible = 1ull << 1;
inline constexpr uint64 CPF_ExportObject = 1ull << 2;
inline constexpr uint64 CPF_BlueprintReadOnly = 1ull << 3;
inline constexpr uint64 CPF_DisableEditOnTemplate = 1ull << 4;
inline constexpr uint64 CPF_Transient = 1ull << 5;
inline constexpr uint64 CPF_Config = 1ull << 6;
inline constexpr uint64 CPF_DisableEditOnInstance = 1ull << 7;
inline constexpr uint64 CPF_EditConst = 1ull << 8;
inline constexpr uint64 CPF_InstancedReference = 1ull << 9;
inline constexpr uint64 CPF_BlueprintCallable = 1ull << 10;
inline constexpr uint64 CPF_BlueprintAssignable = 1ull << 11;
inline constexpr uint64 CPF_ExposeOnSpawn = 1ull << 12;

inline constexpr uint64 FUNC_None = 0;
inline constexpr uint64 FUNC_Final = 1ull << 0;
inline constexpr uint64 FUNC_Native = 1ull << 1;
inline constexpr uint64 FUNC_Event = 1ull << 2;
inline constexpr uint64 FUNC_Public = 1ull << 3;
inline constexpr uint64 FUNC_Private = 1ull << 4;
inline constexpr uint64 FUNC_Protected = 1ull << 5;
inline constexpr uint64 FUNC_BlueprintCallable = 1ull << 6;
inline constexpr uint64 FUNC_BlueprintEvent = 1ull << 7;
inline constexpr uint64 FUNC_BlueprintPure = 1ull << 8;

enum class EPropertyAccess
{
	Public,
	Protected,
	Private
};

class UPackage;

struct FReflectedProperty
{
	std::string Name;
	uint64 Flags;
	EPropertyAccess Access;
};

struct FReflectedFunction
{
	std::string Name;
	uint64 Flags;
	std::vector<std::string> Parameters;
	// Whether the parameter names match the member pointer's parameter count.
	bool bArityMatches;
};

class UClass
{
public:
	std::string Name;
	// Set by ConstructReflectedClass before the class registers its members.
	UPackage* Package = nullptr;
	uint64 Flags = 0;
	std::string ConfigName;
	std::vector<FReflectedProperty> Properties;
	std::vector<FReflectedFunction> Functions;
	std::vector<UClass*> Interfaces;
};

struct FEnumEntry
{
	const char* Name;
	int64 Value;
};

class UEnum
{
public:
	std::string Name;
	// Names include the enum's own name, as in `EMaskType::Red`, paired with the compiled value.
	std::vector<std::pair<std::string, int64>> Entries;
};

class UFunction
{
public:
	std::string Name;
	std::vector<std::string> Parameters;
};

class UPackage
{
public:
	std::string Name;
	std::vector<UFunction*> Delegates;
};

// Left undefined, so a type that matches neither specialisation below fails to compile.
template <typename T>
struct TMemberFunction;

// Splits a member function pointer type into its class and parameter count: `void (C::*)(bool)`
// has an Arity of 1.
template <typename R, typename C, typename... P>
struct TMemberFunction<R (C::*)(P...)>
{
	using Owner = C;
	static constexpr size_t Arity = sizeof...(P);
};

// Const functions need their own match. Owner becomes `const C`, which lets DispatchInterfaceEvent
// cast a const object without dropping the const.
template <typename R, typename C, typename... P>
struct TMemberFunction<R (C::*)(P...) const>
{
	using Owner = const C;
	static constexpr size_t Arity = sizeof...(P);
};

// Writes into a UClass it holds by reference, so that class must outlive the builder. Members are
// stored in call order.
class FClassBuilder
{
public:
	explicit FClassBuilder(UClass& InClass)
		: Class(InClass)
	{
	}

	void ClassFlags(uint64 Flags) { Class.Flags = Flags; }
	void ConfigName(const char* Name) { Class.ConfigName = Name; }

	// Taking the member as a template argument makes the compiler check that it exists, and the
	// assertion that it is a data member. The pointer itself is not stored. Private members can be
	// named because the registering function belongs to the class.
	template <auto Member>
	void Property(const char* Name, uint64 Flags, EPropertyAccess Access)
	{
		static_assert(std::is_member_object_pointer_v<decltype(Member)>);
		Class.Properties.push_back({Name, Flags, Access});
	}

	template <auto Member>
	void Function(const char* Name, uint64 Flags, std::initializer_list<const char*> Parameters)
	{
		static_assert(std::is_member_function_pointer_v<decltype(Member)>);
		// A wrong parameter list is recorded, not rejected. PickTarget takes two parameters, so
		// two names give true and one name gives false, which a test can then report by function
		// name.
		Class.Functions.push_back({Name, Flags, std::vector<std::string>(Parameters.begin(), Parameters.end()),
			TMemberFunction<decltype(Member)>::Arity == Parameters.size()});
	}

	template <typename TInterface>
	void Interface()
	{
		// The caller names the native interface; its UClassType alias leads to the UObject side,
		// which owns the UClass.
		Class.Interfaces.push_back(TInterface::UClassType::StaticClass());
	}

private:
	UClass& Class;
};

// Allocates a new class on each call and does not free it, so a caller that needs one stable
// pointer has to keep the result. Name and package are set before registration, so they are
// already there while members are added.
template <typename TClass>
UClass* ConstructReflectedClass(UPackage* Package, const char* Name)
{
	UClass* Class = new UClass();
	Class->Name = Name;
	Class->Package = Package;
	FClassBuilder Builder(*Class);
	TClass::StaticRegisterReflection(Builder);
	return Class;
}

// The package is accepted but unused: enums are not linked to it here.
inline UEnum* ConstructReflectedEnum(UPackage*, const char* Name, std::initializer_list<FEnumEntry> Entries)
{
	UEnum* Enum = new UEnum();
	Enum->Name = Name;
	for (const FEnumEntry& Entry : Entries)
	{
		Enum->Entries.emplace_back(Entry.Name, Entry.Value);
	}
	return Enum;
}

// TDelegate is not used in the body, but naming it makes the call fail to compile if the delegate
// type is undeclared.
template <typename TDelegate>
UFunction* ConstructDelegateSignature(UPackage* Package, const char* Name, std::initializer_list<const char*> Parameters)
{
	UFunction* Function = new UFunction{Name, std::vector<std::string>(Parameters.begin(), Parameters.end())};
	// The package lists its delegates in the order they are constructed.
	Package->Delegates.push_back(Function);
	return Function;
}

// The package has to exist before Initialize runs, because delegate construction appends to it.
inline UPackage* ConstructReflectedPackage(const char* Name, void (*Initialize)(UPackage*))
{
	UPackage* Package = new UPackage{Name, {}};
	Initialize(Package);
	return Package;
}

struct FCompiledInFile
{
	std::string Package;
	// Null when the file has enums but no class; check before calling.
	UClass* (*StaticClassFunction)();
	std::vector<UEnum* (*)()> Enums;
};

// A function-local static is created on first use, so registrars in other source files can append
// to it during static initialisation, whatever their order. Being inline, the function shares one
// list across the program.
inline std::vector<FCompiledInFile>& CompiledInFiles()
{
	static std::vector<FCompiledInFile> Files;
	return Files;
}

// Registration is a side effect of construction, so a global object of this type is enough. It
// stores function pointers and builds nothing yet.
struct FRegisterCompiledInInfo
{
	FRegisterCompiledInInfo(const char* Package, UClass* (*StaticClassFunction)(), std::initializer_list<UEnum* (*)()> Enums)
	{
		CompiledInFiles().push_back({Package, StaticClassFunction, Enums});
	}
};

inline std::vector<std::pair<std::string, UPackage* (*)()>>& CompiledInPackages()
{
	static std::vector<std::pair<std::string, UPackage* (*)()>> Packages;
	return Packages;
}

struct FRegisterCompiledInPackage
{
	// Keeps the construct function without calling it; the package is built when someone asks for
	// it.
	FRegisterCompiledInPackage(const char* Name, UPackage* (*Construct)())
	{
		CompiledInPackages().emplace_back(Name, Construct);
	}
};

// Grows with each dispatched event until a caller clears it.
inline std::vector<std::string>& DispatchedEvents()
{
	static std::vector<std::string> Events;
	return Events;
}

// Logs the event, then calls through the member pointer. For a virtual function this picks the
// object's own override, so ATestAI's version runs and not the base one. `decltype(auto)` passes
// the return type through unchanged, references included.
template <typename TObject, typename TImplementation, typename... TArgs>
decltype(auto) DispatchClassEvent(TObject* Object, const FName& Name, TImplementation Implementation, TArgs&&... Args)
{
	DispatchedEvents().push_back(Name.Text);
	return (Object->*Implementation)(std::forward<TArgs>(Args)...);
}

template <typename TObject, typename TImplementation, typename... TArgs>
decltype(auto) DispatchInterfaceEvent(TObject* Object, const FName& Name, TImplementation Implementation, TArgs&&... Args)
{
	using TInterface = typename TMemberFunction<TImplementation>::Owner;
	DispatchedEvents().push_back(Name.Text);
	// UObject and the interface are unrelated bases, so the cast has to go through the object's
	// runtime type. It gives null when the object does not implement the interface, which makes
	// implementing it a precondition of the call.
	return (dynamic_cast<TInterface*>(Object)->*Implementation)(std::forward<TArgs>(Args)...);
}
