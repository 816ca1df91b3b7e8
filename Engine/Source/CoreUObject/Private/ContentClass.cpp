/*
 * Builds classes at run time on top of existing ones and gives them script functions.
 * CreateContentClass comes first, since the function makers accept only what IsContentClass
 * recognises. OverrideFunction replaces an inherited event, NewContentFunction adds a name the
 * class does not yet have, and CallParentFunction lets an override reach the function it replaced.
 * Refused requests return null.
 */
#include "UObject/ContentClass.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstring>

namespace
{
// A path is split at '.' and ':', so neither part may hold one.
bool CanFormPath(const TCHAR* PackagePath, const TCHAR* ClassName)
{
	return PackagePath && ClassName && PackagePath[0] == '/' && PackagePath[1] != '\0' && ClassName[0] != '\0'
		&& !std::strpbrk(PackagePath, ".:") && !std::strpbrk(ClassName, ".:/");
}
}

UClass* CreateContentClass(const TCHAR* PackagePath, const TCHAR* ClassName, UClass* Parent)
{
	if (!CanFormPath(PackagePath, ClassName) || !IsValid(Parent) || Parent->HasAnyClassFlags(CLASS_Interface))
	{
		return nullptr;
	}
	UPackage* Package = CreatePackage(PackagePath);
	if (Package->HasAnyPackageFlags(PKG_CompiledIn) || StaticFindObject(nullptr, Package, ClassName))
	{
		return nullptr;
	}
	UClass* Class = NewObject<UClass>(Package, UClass::StaticClass(), FName(ClassName));
	Class->SetSuperClass(Parent);
	// This assignment replaces the flags outright, so it must come before InheritFromSuper, which
	// adds the parent's; the parent must be set before both.
	Class->ClassFlags = CLASS_CompiledFromBlueprint;
	Class->InheritFromSuper();
	return Class;
}

bool IsContentClass(const UClass* Class)
{
	return Class && !Class->IsNative() && Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint);
}

UFunction* OverrideFunction(UClass* Class, FName Name, FScriptFunctionBody Body)
{
	if (!IsContentClass(Class) || Class->FindOwnFunction(Name))
	{
		return nullptr;
	}
	UFunction* Replaced = Class->FindFunctionByName(Name);
	if (!Replaced || !Replaced->HasAnyFunctionFlags(FUNC_BlueprintEvent))
	{
		return nullptr;
	}
	// The remaining flags carry over, FUNC_BlueprintEvent among them, so a further derived class
	// can override this function in turn.
	UFunction* Override = NewReflectedFunction(Class, *Name.ToString(),
		static_cast<EFunctionFlags>(Replaced->FunctionFlags & ~static_cast<uint32>(FUNC_Native)));
	for (const auto& Parm : Replaced->GetOwnProperties())
	{
		Override->AddProperty(Parm->Clone());
	}
	// The cloned offsets and the same block size let callers use one parameter block for either
	// function, which is also what allows CallParentFunction to hand Parms on unchanged.
	Override->ParmsSize = Replaced->ParmsSize;
	Override->ParmsAlignment = Replaced->ParmsAlignment;
	Override->NumParms = Replaced->NumParms;
	Override->SetSuperFunction(Replaced);
	Override->SetScriptBody(std::move(Body));
	Class->AddFunction(Override);
	return Override;
}

void CallParentFunction(const UFunction* Override, UObject* Object, void* Parms)
{
	if (Override && Object)
	{
		if (const UFunction* Parent = Override->GetSuperFunction())
		{
			Parent->Invoke(Object, Parms);
		}
	}
}

UFunction* NewContentFunction(UClass* Class, FName Name, EFunctionFlags Flags)
{
	if (!IsContentClass(Class) || Name.IsNone() || Class->FindFunctionByName(Name))
	{
		return nullptr;
	}
	UFunction* Function = NewReflectedFunction(Class, *Name.ToString(), Flags);
	Class->AddFunction(Function);
	return Function;
}
