/*
 * Carries objects from construction to destruction. StaticConstructObject allocates zeroed memory
 * and publishes an FObjectInitializer, from which the UObject constructor takes its identity
 * before it registers in the object array, the name hash and its outer's list of inners.
 * Destruction first collects an object with everything nested in it, then notifies, unlinks and
 * frees the whole set in separate passes. The outer chain also gives path names and packages.
 */
#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"
#include "ObjectHash.h"

#include <cstring>
#include <new>
#include <unordered_map>

namespace
{
// The top of a per-thread stack of initializers, linked through Previous.
const FObjectInitializer*& CurrentInitializer()
{
	thread_local const FObjectInitializer* Current = nullptr;
	return Current;
}

std::align_val_t ObjectAlignment(const UClass* NativeClass)
{
	// Allocation and release both use this value and must agree. With a max_align_t alignment of
	// 16, a class aligned to 8 gets 16 and one aligned to 32 gets 32.
	const int32 Alignment = NativeClass ? NativeClass->NativeAlignment : 1;
	return std::align_val_t(static_cast<size_t>(Alignment) > alignof(std::max_align_t) ? static_cast<size_t>(Alignment)
																					   : alignof(std::max_align_t));
}

// A name that is free in Outer. The numbers count up per base name across every outer, as the
// engine's do, so the first or second try finds a free one however many objects were made before.
FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	if (!BaseName.IsNone() && !FObjectHash::Get().Find(Outer, BaseName))
	{
		return BaseName;
	}
	static std::unordered_map<FName, int32>* LastNumbers = new std::unordered_map<FName, int32>();
	const FName Base(BaseName.IsNone() ? Class->GetFName() : BaseName, 0);
	int32& LastNumber = (*LastNumbers)[Base];
	for (;;)
	{
		// Stored numbers are one above the written ones. If "Door" is taken and its counter is 0,
		// the first candidate has number 1 and reads "Door_0", the next "Door_1".
		const FName Candidate(Base, ++LastNumber);
		if (!FObjectHash::Get().Find(Outer, Candidate))
		{
			return Candidate;
		}
	}
}
}

// The inner lists, and the teardown that walks them.
struct FObjectTeardown
{
	// Pushes at the front, so inners are walked newest first. The head has no PreviousSibling,
	// which is how Unlink recognises it.
	static void Link(UObject* Object)
	{
		UObject* Outer = Object->OuterPrivate;
		if (!Outer)
		{
			return;
		}
		Object->NextSibling = Outer->FirstInner;
		if (Outer->FirstInner)
		{
			Outer->FirstInner->PreviousSibling = Object;
		}
		Outer->FirstInner = Object;
	}

	static void Unlink(UObject* Object)
	{
		if (Object->PreviousSibling)
		{
			Object->PreviousSibling->NextSibling = Object->NextSibling;
		}
		else if (Object->OuterPrivate)
		{
			Object->OuterPrivate->FirstInner = Object->NextSibling;
		}
		if (Object->NextSibling)
		{
			Object->NextSibling->PreviousSibling = Object->PreviousSibling;
		}
		Object->PreviousSibling = nullptr;
		Object->NextSibling = nullptr;
	}

	// The object, then everything inside it; each is flagged as it is taken, so nothing is taken twice.
	static void Collect(UObject* Object, TArray<UObject*>& Doomed)
	{
		if (Object->HasAnyFlags(RF_BeginDestroyed))
		{
			return;
		}
		// RF_BeginDestroyed doubles as the visited mark and, in TearDown, tells doomed outers from
		// surviving ones. It must be set before descending.
		Object->SetFlags(RF_BeginDestroyed | RF_Garbage);
		Doomed.Add(Object);
		CollectInners(Object, Doomed);
	}

	static void CollectInners(UObject* Outer, TArray<UObject*>& Doomed)
	{
		for (UObject* Inner = Outer->FirstInner; Inner; Inner = Inner->NextSibling)
		{
			Collect(Inner, Doomed);
		}
	}

	static void TearDown(const TArray<UObject*>& Doomed)
	{
		// Runs for the whole set while every doomed object's memory still exists, so BeginDestroy
		// can reach the others.
		for (UObject* Object : Doomed)
		{
			Object->BeginDestroy();
		}
		// Out of the lists of the outers that stay, so that no survivor points at released memory.
		for (UObject* Object : Doomed)
		{
			// An object whose outer is doomed too needs no unlinking, as that list goes away with
			// the outer.
			if (Object->OuterPrivate && !Object->OuterPrivate->HasAnyFlags(RF_BeginDestroyed))
			{
				Unlink(Object);
			}
		}
		// Alignments first: a doomed object may be the class of another doomed object.
		TArray<std::align_val_t> Alignments;
		for (UObject* Object : Doomed)
		{
			Alignments.Add(ObjectAlignment(Object->GetClass()->GetNativeClass()));
		}
		for (int32 Index = 0; Index < Doomed.Num(); ++Index)
		{
			Doomed[Index]->~UObject();
			::operator delete(Doomed[Index], Alignments[Index]);
		}
	}
};

FObjectInitializer::FObjectInitializer(UObject* InObject, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	: Object(InObject)
	, Class(InClass)
	, Outer(InOuter)
	, Name(InName)
	, Flags(InFlags)
	, Previous(CurrentInitializer())
{
	// Constructing an object inside another's constructor stacks a second initializer. Each
	// destructor restores the one before, so they must end in reverse order, as scoped locals do.
	CurrentInitializer() = this;
}

FObjectInitializer::~FObjectInitializer()
{
	CurrentInitializer() = Previous;
}

const FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return CurrentInitializer();
}

UObject::UObject()
{
	const FObjectInitializer* Initializer = FObjectInitializer::GetCurrent();
	// The address check catches an object made on the stack or as a member while some other object
	// is under construction.
	if (!Initializer || Initializer->GetObj() != this)
	{
		ReflectionFatal("Objects are made with NewObject, not constructed directly");
	}
	InitFromInitializer(*Initializer);
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	InitFromInitializer(ObjectInitializer);
}

void UObject::InitFromInitializer(const FObjectInitializer& ObjectInitializer)
{
	ClassPrivate = ObjectInitializer.GetClass();
	OuterPrivate = ObjectInitializer.GetOuter();
	NamePrivate = ObjectInitializer.GetName();
	ObjectFlags = ObjectInitializer.GetFlags();
	// Name and outer must be set before registration: the hash finds objects by them, and Link
	// reads OuterPrivate.
	InternalIndex = FUObjectArray::Get().AllocateIndex(this);
	FObjectHash::Get().Add(this);
	FObjectTeardown::Link(this);
}

// Leaves the sibling lists alone; TearDown has already dealt with them.
UObject::~UObject()
{
	FObjectHash::Get().Remove(this);
	FUObjectArray::Get().FreeIndex(InternalIndex);
}

FString UObject::GetPathName() const
{
	if (!OuterPrivate)
	{
		return GetName();
	}
	// A member of a package is "Package.Name"; a member of a package's member is "Package.Outer:Name".
	const UObject* OuterOuter = OuterPrivate->GetOuter();
	// With package "/Game/Map" holding Level, Level holding Door and Door holding Mesh, this is
	// true just for Door, giving "/Game/Map.Level:Door" and then "/Game/Map.Level:Door.Mesh".
	const bool bOuterIsTopLevelMember = OuterOuter && !OuterOuter->GetOuter();
	return OuterPrivate->GetPathName() + (bOuterIsTopLevelMember ? ":" : ".") + GetName();
}

UObject* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->OuterPrivate)
	{
		Top = Top->OuterPrivate;
	}
	return const_cast<UObject*>(Top);
}

UPackage* UObject::GetPackage() const
{
	return Cast<UPackage>(GetOutermost());
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return SomeBase && ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

// The walk begins at the outer, so an object is not inside itself, and a null SomeOuter gives
// false.
bool UObject::IsInOuter(const UObject* SomeOuter) const
{
	for (const UObject* Outer = OuterPrivate; Outer; Outer = Outer->OuterPrivate)
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

// Sets the flag alone; the object stays allocated and registered until one of the destroy
// functions takes it.
void UObject::MarkAsGarbage()
{
	ObjectFlags |= RF_Garbage;
}

UFunction* UObject::FindFunction(FName Name) const
{
	return ClassPrivate ? ClassPrivate->FindFunctionByName(Name) : nullptr;
}

UFunction* UObject::FindFunctionOrFail(FName Name) const
{
	UFunction* Function = FindFunction(Name);
	if (!Function)
	{
		ReflectionFatal(FString::Printf("%s has no function %s", *GetPathName(), *Name.ToString()));
	}
	return Function;
}

void UObject::ProcessScriptEvent(UFunction* Function, void* Parms)
{
	if (Function)
	{
		Function->Invoke(this, Parms);
	}
}

void* UObject::ObjectInterfaceAddress(const UClass* InterfaceClass) const
{
	return ClassPrivate ? ClassPrivate->ObjectInterfaceAddress(const_cast<UObject*>(this), InterfaceClass) : nullptr;
}

bool IsChildOfClass(const UClass* Class, const UClass* Base)
{
	return Class && Class->IsChildOf(Base);
}

void FWeakObjectPtr::Set(const UObject* Object)
{
	if (Object)
	{
		// The serial number is kept beside the index because a freed index may later belong to a
		// different object.
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = FUObjectArray::Get().GetSerialNumber(ObjectIndex);
	}
	else
	{
		ObjectIndex = -1;
		ObjectSerialNumber = 0;
	}
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	if (!IsValid(Class) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// Memory size and constructor come from the native ancestor, while the object records Class
	// itself as its class.
	UClass* NativeClass = Class->GetNativeClass();
	if (!NativeClass || !NativeClass->ClassConstructor)
	{
		return nullptr;
	}
	// Packages are top-level objects and may go without an outer; other objects are placed in the
	// transient package.
	if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		Outer = GetTransientPackage();
	}
	const FName UniqueName = MakeUniqueObjectName(Outer, Class, Name);
	const size_t Size = static_cast<size_t>(NativeClass->NativeSize);
	void* Memory = ::operator new(Size, ObjectAlignment(NativeClass));
	std::memset(Memory, 0, Size);
	UObject* Object = static_cast<UObject*>(Memory);
	{
		FObjectInitializer Initializer(Object, Class, Outer, UniqueName, Flags);
		NativeClass->ClassConstructor(Initializer);
	}
	// Content defaults go over what the native constructor set, and PostInitProperties then sees
	// the final values.
	Class->ApplyDefaultValues(Object);
	Object->PostInitProperties();
	return Object;
}

UObject* StaticFindObject(const UClass* Class, UObject* Outer, const TCHAR* Name)
{
	UObject* Found = FObjectHash::Get().FindPath(Outer, Name);
	return Found && (!Class || Found->IsA(Class)) ? Found : nullptr;
}

UPackage* GetTransientPackage()
{
	static UPackage* Package = CreatePackage("/Engine/Transient");
	return Package;
}

// Outer itself survives; its inner list is empty afterwards.
void DestroyObjectsWithin(UObject* Outer)
{
	if (!Outer)
	{
		return;
	}
	TArray<UObject*> Doomed;
	FObjectTeardown::CollectInners(Outer, Doomed);
	FObjectTeardown::TearDown(Doomed);
}

void DestroyObjects(const TArray<UObject*>& Objects)
{
	TArray<UObject*> Doomed;
	for (UObject* Object : Objects)
	{
		if (Object)
		{
			// Duplicates, or an object listed along with its own outer, are harmless, since
			// Collect skips what is already flagged.
			FObjectTeardown::Collect(Object, Doomed);
		}
	}
	FObjectTeardown::TearDown(Doomed);
}

// Appends without clearing OutObjects. Default objects and those marked as garbage are included,
// and a null Class matches nothing.
void GetObjectsOfClass(const UClass* Class, TArray<UObject*>& OutObjects)
{
	FUObjectArray& Array = FUObjectArray::Get();
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		UObject* Object = Array.GetObjectAt(Index);
		if (Object && Object->IsA(Class))
		{
			OutObjects.Add(Object);
		}
	}
}
