#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FObjectInitializer;
struct FIntrinsicClassBootstrap;

// The root of every reflected class. The engine creates objects through NewObject, which sets the
// class, outer and name before any constructor of the object runs.
class COREUOBJECT_API UObject
{
public:
	using ThisClass = UObject;
	using Super = UObject;
	using FClassBuilder = ::TClassBuilder<UObject>;
	static UClass* StaticClass();

	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;
	virtual ~UObject();

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FString GetPathName() const;
	UPackage* GetPackage() const;
	// The outermost object, usually a package or a world.
	UObject* GetOutermost() const;
	int32 GetUniqueID() const { return InternalIndex; }

	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != RF_NoFlags; }
	void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject); }

	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	bool IsInOuter(const UObject* SomeOuter) const;

	// The object stops being valid at once: weak pointers and IsValid no longer see it. Its memory
	// stays until it is freed: with its world or process, or sooner when the engine destroys it
	// (a destroyed actor, a sound that destroyed itself), at the end of the frame.
	void MarkAsGarbage();
	bool IsGarbage() const { return HasAnyFlags(RF_Garbage); }

	// A function of this object's class by name: own functions, then interfaces, then bases.
	UFunction* FindFunction(FName Name) const;
	// As FindFunction, for names the calling code knows its class declares.
	UFunction* FindFunctionOrFail(FName Name) const;
	// Runs a reflected function with a parameter block laid out as its parameters, return value last.
	void ProcessScriptEvent(UFunction* Function, void* Parms);
	// This object's native part for an interface class, or null when its class has none.
	void* ObjectInterfaceAddress(const UClass* InterfaceClass) const;

	// Called once the constructors have run and the class's content defaults are applied.
	virtual void PostInitProperties() {}
	// Called when the object is torn down, before its memory is released. Every object torn down
	// with it is flagged RF_BeginDestroyed before the first of these calls, and none is released
	// before the last.
	virtual void BeginDestroy() {}

	template <typename TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false);

private:
	friend struct FIntrinsicClassBootstrap;
	friend struct FObjectTeardown;
	void InitFromInitializer(const FObjectInitializer& ObjectInitializer);

	UClass* ClassPrivate = nullptr;
	UObject* OuterPrivate = nullptr;
	FName NamePrivate;
	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = -1;
	// The objects whose outer this is, newest first, so that tearing an object down finds what is
	// inside it without going through every object.
	UObject* FirstInner = nullptr;
	UObject* NextSibling = nullptr;
	UObject* PreviousSibling = nullptr;
};

// True for a live object: not null and not marked as garbage. Inline: frames ask it of every actor,
// component and weak pointer they go through.
inline bool IsValid(const UObject* Object)
{
	return Object && !Object->IsGarbage();
}

// CreateDefaultSubobject is defined with NewObject; every user of UObject gets both.
#include "UObject/UObjectGlobals.h"
