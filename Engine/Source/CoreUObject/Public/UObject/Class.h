#pragma once

#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class FObjectInitializer;

// A reflected type with an ordered list of properties: a class or a function's parameter list.
class COREUOBJECT_API UStruct : public UObject
{
public:
	static UClass* StaticClass();
	using UObject::UObject;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	// This type's own properties, in declaration order.
	const std::vector<std::unique_ptr<FProperty>>& GetOwnProperties() const { return Properties; }
	// Own properties first, then those of the bases.
	FProperty* FindPropertyByName(FName Name) const;
	void AddProperty(std::unique_ptr<FProperty> Property);

protected:
	UStruct* SuperStruct = nullptr;
	std::vector<std::unique_ptr<FProperty>> Properties;
};

using FNativeFuncPtr = void (*)(UObject* Context, void* Parms);
using FScriptFunctionBody = std::function<void(UObject* Context, void* Parms)>;

// A reflected function: its flags, its parameters as properties (return value last) and either a
// native thunk or a content body.
class COREUOBJECT_API UFunction : public UStruct
{
public:
	static UClass* StaticClass();
	using UStruct::UStruct;

	EFunctionFlags FunctionFlags = FUNC_None;
	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != FUNC_None; }

	int32 ParmsSize = 0;
	int32 ParmsAlignment = 1;
	int32 NumParms = 0;
	FProperty* GetReturnProperty() const;
	// The class that declares this function (null for a delegate signature).
	UClass* GetOwnerClass() const;
	// For a content override, the function of the same name it replaced.
	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(SuperStruct); }
	void SetSuperFunction(UFunction* Function) { SuperStruct = Function; }

	void SetNativeFunc(FNativeFuncPtr Func) { NativeFunc = Func; }
	FNativeFuncPtr GetNativeFunc() const { return NativeFunc; }
	void SetScriptBody(FScriptFunctionBody Body) { ScriptBody = std::move(Body); }
	bool HasScriptBody() const { return static_cast<bool>(ScriptBody); }

	// Runs the function on an object with a prepared parameter block.
	void Invoke(UObject* Object, void* Parms) const;
	// Construct and destroy every parameter of a block of ParmsSize bytes.
	void InitializeParms(void* Parms) const;
	void DestroyParms(void* Parms) const;
	// True when both lay their parameter blocks out alike (a handler fits a delegate signature).
	bool IsSignatureCompatibleWith(const UFunction* Other) const;

private:
	FNativeFuncPtr NativeFunc = nullptr;
	FScriptFunctionBody ScriptBody;
};

using FClassConstructor = void (*)(const FObjectInitializer& ObjectInitializer);

// A class: native (declared in C++ and reflected from its header) or content (made at run time
// from a native parent, with defaults and functions of its own).
class COREUOBJECT_API UClass : public UStruct
{
public:
	static UClass* StaticClass();
	using UStruct::UStruct;

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool IsChildOf(const UClass* SomeBase) const;
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != CLASS_None; }
	EClassFlags GetClassFlags() const { return ClassFlags; }
	FName GetConfigName() const { return ClassConfigName; }
	// The nearest native class at or above this one; it decides the object's memory layout.
	UClass* GetNativeClass() const;

	// Own functions only.
	UFunction* FindOwnFunction(FName Name) const;
	// Own functions, then those of the implemented interfaces, then the bases'.
	UFunction* FindFunctionByName(FName Name) const;
	const std::vector<UFunction*>& GetOwnFunctions() const { return Functions; }
	void AddFunction(UFunction* Function);

	struct FImplementedInterface
	{
		UClass* (*InterfaceClass)() = nullptr;
		// Finds the native interface part of an object; null for an interface implemented by content only.
		void* (*NativeAddress)(UObject* Object) = nullptr;
	};
	const std::vector<FImplementedInterface>& GetInterfaces() const { return Interfaces; }
	void AddInterface(const FImplementedInterface& Interface) { Interfaces.push_back(Interface); }
	bool ImplementsInterface(const UClass* InterfaceClass) const;
	void* ObjectInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const;

	// Content defaults: applied to every new object of this class (and its subclasses) after the
	// native constructors, bases' defaults first.
	using FDefaultValueSetter = std::function<void(UObject* Object)>;
	void AddDefaultValue(FDefaultValueSetter Setter) { DefaultValues.push_back(std::move(Setter)); }
	void ApplyDefaultValues(UObject* Object) const;

	// The object that holds this class's defaults, made on first request.
	UObject* GetDefaultObject();

	// Set while the class is being built.
	EClassFlags ClassFlags = CLASS_None;
	FName ClassConfigName;
	FClassConstructor ClassConstructor = nullptr;
	int32 NativeSize = 0;
	int32 NativeAlignment = 1;

	void SetSuperClass(UClass* NewSuper) { SuperStruct = NewSuper; }
	// Takes what the super class hands down: inheritable flags and, if none was declared, the
	// configuration name.
	void InheritFromSuper();

private:
	std::vector<UFunction*> Functions;
	std::unordered_map<FName, UFunction*> FunctionMap;
	std::vector<FImplementedInterface> Interfaces;
	std::vector<FDefaultValueSetter> DefaultValues;
	UObject* ClassDefaultObject = nullptr;
};

// A reflected enum, its values under their qualified names ("EMaskType::Red").
class COREUOBJECT_API UEnum : public UObject
{
public:
	static UClass* StaticClass();
	using UObject::UObject;

	int32 NumEnums() const { return static_cast<int32>(Names.size()); }
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	FName GetNameByValue(int64 Value) const;
	// INDEX_NONE when no value has that name. Takes the qualified or the short name.
	int64 GetValueByName(FName Name) const;
	void AddEnumerator(FName Name, int64 Value) { Names.emplace_back(Name, Value); }

private:
	std::vector<std::pair<FName, int64>> Names;
};

// True if the object's class implements the interface, natively or in content.
COREUOBJECT_API bool ClassImplementsInterface(const UClass* Class, const UClass* InterfaceClass);
