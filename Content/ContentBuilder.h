#pragma once

#include "CoreMinimal.h"
#include "Engine/MapRegistry.h"
#include "Engine/SimpleConstructionScript.h"
#include "EnhancedInputActionDelegateBinding.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <functional>
#include <initializer_list>
#include <utility>

// A property that levels and content scripts reach on the objects of a class, as the editor and the
// script graphs do, checked against the class when content is mounted, so that neither ever meets a
// value that does not fit.
template <typename T>
class TContentProperty
{
public:
	TContentProperty() = default;
	explicit TContentProperty(const FProperty* InProperty) : Property(InProperty) {}

	// Null for no object, or when the property did not fit.
	T* ValuePtr(UObject* Object) const
	{
		return Property && Object ? Property->ContainerPtrToValuePtr<T>(Object) : nullptr;
	}

	void Set(UObject* Object, const T& Value) const
	{
		if (T* Held = ValuePtr(Object))
		{
			*Held = Value;
		}
	}

private:
	const FProperty* Property = nullptr;
};

// What the designers' content is made with. Every asset and class lives in a package of its own
// under "/Game/", named as the package's last part: the package "/Game/Input/IA_Move" holds the
// asset "IA_Move", the package "/Game/Blueprints/BP_GameManager" the class "BP_GameManager_C".
// Lookups take the package path. A request that cannot be met is recorded with its reason and
// answered with null or nothing; Finish then reports every reason, and the mount fails.
class FContentBuilder
{
public:
	template <class T>
	T* NewAsset(const TCHAR* PackagePath)
	{
		const FString Name = AssetName(PackagePath);
		if (Name.IsEmpty() || StaticFindObject(nullptr, nullptr, *ObjectPath(PackagePath)))
		{
			Fail(FString(PackagePath) + ": cannot make an asset there");
			return nullptr;
		}
		return NewObject<T>(CreatePackage(PackagePath), T::StaticClass(), FName(*Name));
	}

	template <class T>
	T* Find(const TCHAR* PackagePath)
	{
		T* Found = FindObject<T>(*ObjectPath(PackagePath));
		if (!Found)
		{
			Fail(FString(PackagePath) + ": no such " + T::StaticClass()->GetName());
		}
		return Found;
	}

	// A content class "<Name>_C" in the package PackagePath ("/Game/Blueprints/<Name>").
	UClass* NewClass(const TCHAR* PackagePath, UClass* Parent);
	// The content class of that package; null, and recorded, when it is missing or not a RequiredBase.
	UClass* FindClass(const TCHAR* PackagePath, const UClass* RequiredBase);

	template <typename T>
	void SetDefault(UClass* Class, FName PropertyName, T Value)
	{
		Check(SetContentDefault(Class, PropertyName, std::move(Value)), Class, "no property " + PropertyName.ToString() + " of that type");
	}

	template <typename T>
	TContentProperty<T> ContentProperty(UClass* Class, FName PropertyName)
	{
		const FProperty* Property = Class ? Class->FindPropertyByName(PropertyName) : nullptr;
		const bool bFits = Property && PropertyHoldsType<T>(*Property);
		Check(bFits, Class, "no property " + PropertyName.ToString() + " of that type");
		return TContentProperty<T>(bFits ? Property : nullptr);
	}

	template <class T>
	void AddComponent(UClass* Class, FName Name, FName ParentName = NAME_None, std::function<void(T&)> Setup = {})
	{
		Check(AddContentComponent<T>(Class, Name, ParentName, std::move(Setup)), Class, "cannot add the component " + Name.ToString());
	}

	// Defaults for a component the class's native parent makes.
	template <class T>
	void SetComponentDefaults(UClass* Class, FName ComponentName, std::function<void(T&)> Setup)
	{
		Check(SetInheritedComponentDefaults<T>(Class, ComponentName, std::move(Setup)), Class,
			"cannot set the defaults of the component " + ComponentName.ToString());
	}

	// An override that works on the event's parameter block, so that it can hand the block on to the
	// function it replaces (CallParentFunction with the override Class->FindOwnFunction(Name)).
	void OverrideFunction(UClass* Class, FName Name, FScriptFunctionBody Body)
	{
		Check(::OverrideFunction(Class, Name, std::move(Body)) != nullptr, Class, "cannot override " + Name.ToString());
	}

	template <typename... Params, typename TBody>
	void OverrideEvent(UClass* Class, FName Name, TBody Body)
	{
		Check(::OverrideEvent<Params...>(Class, Name, std::move(Body)) != nullptr, Class, "cannot override " + Name.ToString());
	}

	template <typename... Params>
	void AddFunction(UClass* Class, FName Name, std::initializer_list<const TCHAR*> ParamNames,
		std::type_identity_t<std::function<void(UObject*, Params...)>> Body)
	{
		Check(AddContentFunction<Params...>(Class, Name, ParamNames, std::move(Body)) != nullptr, Class,
			"cannot add the function " + Name.ToString());
	}

	void AddInputActionEvent(UClass* Class, const UInputAction* Action, ETriggerEvent TriggerEvent, FName FunctionName);
	void AddMap(const TCHAR* MapPath, FMapPopulateFunction Populate);

	// "/Game/Maps/MainMenu" gives "/Game/Maps/MainMenu.MainMenu": the path of the package's asset.
	static FString ObjectPath(const TCHAR* PackagePath);
	// "/Game/Blueprints/BP_X" gives "/Game/Blueprints/BP_X.BP_X_C": the path of the package's class.
	static FString ClassPath(const TCHAR* PackagePath);

	void Fail(const FString& Reason) { Problems.Add(Reason); }
	// False, with every recorded reason, once anything failed.
	bool Finish(FString& OutError) const;

private:
	static FString AssetName(const TCHAR* PackagePath);
	void Check(bool bDone, const UClass* Class, const FString& Reason);

	TArray<FString> Problems;
};
