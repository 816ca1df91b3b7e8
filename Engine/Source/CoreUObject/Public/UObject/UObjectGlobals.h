#pragma once

#include "UObject/Object.h"
#include "UObject/Package.h"

#include <type_traits>

// What NewObject hands to the constructors of the object it makes. The innermost construction in
// progress is the current one, so UObject's constructor and CreateDefaultSubobject can find it.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(UObject* InObject, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Object; }
	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }

	static const FObjectInitializer* GetCurrent();

private:
	UObject* Object;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	const FObjectInitializer* Previous;
};

// The package for objects that belong to nothing in particular (assets made at run time, tests).
COREUOBJECT_API UPackage* GetTransientPackage();

// Makes an object of Class (its native part constructed, then its content defaults applied). Null
// when the class is missing or abstract.
COREUOBJECT_API UObject* StaticConstructObject(UClass* Class, UObject* Outer = nullptr, FName Name = NAME_None,
	EObjectFlags Flags = RF_NoFlags);

// Class->IsChildOf(Base), for code that sees UClass only forward-declared.
COREUOBJECT_API bool IsChildOfClass(const UClass* Class, const UClass* Base);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	UClass* ObjectClass = Class ? Class : T::StaticClass();
	if (!IsChildOfClass(ObjectClass, T::StaticClass()))
	{
		return nullptr;
	}
	return static_cast<T*>(StaticConstructObject(ObjectClass, Outer, Name, Flags));
}

// Looks an object up by path ("/Script/Pellmar.GameManager") or, with an outer, by name inside it.
COREUOBJECT_API UObject* StaticFindObject(const UClass* Class, UObject* Outer, const TCHAR* Name);

template <typename T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}
template <typename T>
T* FindObject(const TCHAR* Path)
{
	return FindObject<T>(nullptr, Path);
}

template <typename T>
T* Cast(UObject* Object)
{
	return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr;
}
template <typename T>
const T* Cast(const UObject* Object)
{
	return Object && Object->IsA(T::StaticClass()) ? static_cast<const T*>(Object) : nullptr;
}

// Tears down Outer's inner objects (and theirs): BeginDestroy, then their memory is released.
// The engine calls it when a world ends; nothing may refer to those objects afterwards.
COREUOBJECT_API void DestroyObjectsWithin(UObject* Outer);
// Tears down the objects themselves with everything inside them, as DestroyObjectsWithin does. An
// object listed twice, or inside another listed one, is torn down once. Weak pointers to them read
// null from then on; nothing else may refer to them.
COREUOBJECT_API void DestroyObjects(const TArray<UObject*>& Objects);

// Every live object whose class is Class or a subclass of it.
COREUOBJECT_API void GetObjectsOfClass(const UClass* Class, TArray<UObject*>& OutObjects);

template <typename TReturnType>
TReturnType* UObject::CreateDefaultSubobject(FName SubobjectName, bool bTransient)
{
	return NewObject<TReturnType>(this, TReturnType::StaticClass(), SubobjectName,
		bTransient ? (RF_DefaultSubObject | RF_Transient) : RF_DefaultSubObject);
}
