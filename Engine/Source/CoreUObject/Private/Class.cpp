/*
 * Implements lookup and bookkeeping for reflected structs, functions, classes and enums. Class
 * queries walk the super chain from the most derived class upwards, so the nearest match wins.
 * Functions run through a parameter block whose layout their properties describe: InitializeParms
 * prepares it, Invoke passes it to a body and DestroyParms ends its values. Classes that are not
 * native lean on their nearest native ancestor for construction and add default values on top of
 * it.
 */
#include "UObject/Class.h"

#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectGlobals.h"

FProperty* UStruct::FindPropertyByName(FName Name) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		for (const auto& Property : Struct->Properties)
		{
			if (Property->GetFName() == Name)
			{
				return Property.get();
			}
		}
		// A function's super is the function it overrides, whose parameters are the same.
		if (Struct->IsA(UFunction::StaticClass()))
		{
			break;
		}
	}
	return nullptr;
}

void UStruct::AddProperty(std::unique_ptr<FProperty> Property)
{
	if (!Properties.empty())
	{
		// The raw link is taken before the move below empties Property. The vector owns the
		// properties; Next merely chains them in order of addition.
		Properties.back()->Next = Property.get();
	}
	Properties.push_back(std::move(Property));
}

FProperty* UFunction::GetReturnProperty() const
{
	for (const auto& Property : Properties)
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property.get();
		}
	}
	return nullptr;
}

UClass* UFunction::GetOwnerClass() const
{
	return Cast<UClass>(GetOuter());
}

// A script body takes precedence over a native one. With neither, the call does nothing and Parms
// keeps its values.
void UFunction::Invoke(UObject* Object, void* Parms) const
{
	if (ScriptBody)
	{
		ScriptBody(Object, Parms);
	}
	else if (NativeFunc)
	{
		NativeFunc(Object, Parms);
	}
}

// Constructs each parameter in place in raw memory of at least ParmsSize bytes; every such call
// needs a matching DestroyParms.
void UFunction::InitializeParms(void* Parms) const
{
	for (const auto& Property : Properties)
	{
		Property->InitializeValue(Property->ContainerPtrToValuePtr(Parms));
	}
}

void UFunction::DestroyParms(void* Parms) const
{
	for (const auto& Property : Properties)
	{
		Property->DestroyValue(Property->ContainerPtrToValuePtr(Parms));
	}
}

// Compatible functions can share one parameter block, so types, roles and offsets must agree
// position by position. Parameter names are not compared.
bool UFunction::IsSignatureCompatibleWith(const UFunction* Other) const
{
	if (!Other || Other->ParmsSize != ParmsSize || Other->Properties.size() != Properties.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < Properties.size(); ++Index)
	{
		if (!Properties[Index]->SameType(*Other->Properties[Index])
			|| Properties[Index]->GetOffset() != Other->Properties[Index]->GetOffset())
		{
			return false;
		}
	}
	return true;
}

bool FProperty::SameType(const FProperty& Other) const
{
	// Only the flags that give a parameter its role count here; a difference in other flags does
	// not make the types differ.
	constexpr EPropertyFlags RoleFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm;
	return Kind == Other.Kind && GetSize() == Other.GetSize() && ReferencedTypeKey == Other.ReferencedTypeKey
		&& (PropertyFlags & RoleFlags) == (Other.PropertyFlags & RoleFlags);
}

// Next is left out, because it belongs to the source's chain; AddProperty links the copy into its
// new owner. Inner is cloned deeply, so the two properties share no owned data.
std::unique_ptr<FProperty> FProperty::Clone() const
{
	auto Copy = std::make_unique<FProperty>();
	Copy->Name = Name;
	Copy->Kind = Kind;
	Copy->PropertyFlags = PropertyFlags;
	Copy->Access = Access;
	Copy->Offset = Offset;
	Copy->Ops = Ops;
	Copy->CPPType = CPPType;
	Copy->ReferencedTypeKey = ReferencedTypeKey;
	Copy->EnumGetter = EnumGetter;
	Copy->Inner = Inner ? Inner->Clone() : nullptr;
	Copy->SignatureName = SignatureName;
	Copy->StructName = StructName;
	return Copy;
}

UClass* FProperty::GetPropertyClass() const
{
	return ReferencedTypeKey ? FindClassForType(ReferencedTypeKey) : nullptr;
}

bool UClass::IsChildOf(const UClass* SomeBase) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (Class == SomeBase)
		{
			return true;
		}
	}
	return false;
}

UClass* UClass::GetNativeClass() const
{
	const UClass* Class = this;
	while (Class && !Class->IsNative())
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}

UFunction* UClass::FindOwnFunction(FName Name) const
{
	const auto Found = FunctionMap.find(Name);
	return Found != FunctionMap.end() ? Found->second : nullptr;
}

// At each level the class's own functions come first, then its interfaces, then the super class. A
// function from an interface on a derived class therefore hides one of the same name in a parent.
UFunction* UClass::FindFunctionByName(FName Name) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* Function = Class->FindOwnFunction(Name))
		{
			return Function;
		}
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (UFunction* Function = Interface.InterfaceClass()->FindFunctionByName(Name))
			{
				return Function;
			}
		}
	}
	return nullptr;
}

void UClass::AddFunction(UFunction* Function)
{
	Functions.push_back(Function);
	FunctionMap[Function->GetFName()] = Function;
}

bool UClass::ImplementsInterface(const UClass* InterfaceClass) const
{
	if (!InterfaceClass)
	{
		return false;
	}
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// IsChildOf makes an interface count for its base interfaces too.
			if (Interface.InterfaceClass()->IsChildOf(InterfaceClass))
			{
				return true;
			}
		}
	}
	return false;
}

void* UClass::ObjectInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// Entries without a NativeAddress are passed over and the search goes on, so null can
			// be returned even when ImplementsInterface says true.
			if (Interface.NativeAddress && Interface.InterfaceClass()->IsChildOf(InterfaceClass))
			{
				return Interface.NativeAddress(Object);
			}
		}
	}
	return nullptr;
}

void UClass::ApplyDefaultValues(UObject* Object) const
{
	if (IsNative())
	{
		return;
	}
	// Parents go first, so a derived class's setters have the last word. The recursion ends at the
	// native class, whose constructor has already set its own defaults.
	GetSuperClass()->ApplyDefaultValues(Object);
	for (const FDefaultValueSetter& Setter : DefaultValues)
	{
		Setter(Object);
	}
}

UObject* UClass::GetDefaultObject()
{
	// Built on first request and kept. An abstract class has none and yields null.
	if (!ClassDefaultObject && !HasAnyClassFlags(CLASS_Abstract))
	{
		ClassDefaultObject = StaticConstructObject(this, GetOuter(), FName(FString("Default__") + GetName()), RF_ClassDefaultObject);
	}
	return ClassDefaultObject;
}

// Needs the super class set beforehand. Flags are added to those already present, and a config
// name of the class's own is kept.
void UClass::InheritFromSuper()
{
	if (const UClass* SuperClass = GetSuperClass())
	{
		ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
		if (ClassConfigName.IsNone())
		{
			ClassConfigName = SuperClass->ClassConfigName;
		}
	}
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Index >= 0 && Index < NumEnums() ? Names[static_cast<size_t>(Index)].first : FName();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Index >= 0 && Index < NumEnums() ? Names[static_cast<size_t>(Index)].second : INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
	// When several entries share a value, the first one listed is returned.
	for (const auto& [Name, EnumValue] : Names)
	{
		if (EnumValue == Value)
		{
			return Name;
		}
	}
	return FName();
}

int64 UEnum::GetValueByName(FName Name) const
{
	const FString Wanted = Name.ToString();
	for (const auto& [EnumName, Value] : Names)
	{
		const FString Qualified = EnumName.ToString();
		const int32 Separator = Qualified.Find("::");
		// Accepts the full name or the part after "::". For "EColor::Red" the separator is at 6,
		// so Mid(8) gives "Red", compared without regard to case.
		if (EnumName == Name || (Separator >= 0 && Qualified.Mid(Separator + 2).Equals(Wanted, ESearchCase::IgnoreCase)))
		{
			return Value;
		}
	}
	return INDEX_NONE;
}

bool ClassImplementsInterface(const UClass* Class, const UClass* InterfaceClass)
{
	return Class && Class->ImplementsInterface(InterfaceClass);
}
