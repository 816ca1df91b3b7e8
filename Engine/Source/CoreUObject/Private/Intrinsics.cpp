/*
 * Creates the class objects that describe the reflection types themselves and hands them out
 * through the StaticClass functions. The first request for one of them runs Build, which makes the
 * package, then each class after its super class, and finally fills in the class pointers. This
 * sidesteps StaticConstructObject, which needs a finished class to work from.
 */
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <cstring>

// The reflection system's own classes. They describe each other (a class is an object whose class
// is Class), so they are made by hand, all at once, before anything asks for one of them.
struct FIntrinsicClassBootstrap
{
	struct FClasses
	{
		UPackage* Package = nullptr;
		UClass* Object = nullptr;
		UClass* Struct = nullptr;
		UClass* Function = nullptr;
		UClass* Class = nullptr;
		UClass* Enum = nullptr;
		UClass* PackageClass = nullptr;
		UClass* Interface = nullptr;
	};

	static const FClasses& Get()
	{
		// Nothing that Build runs may call a StaticClass function from below: that would enter
		// this initialisation again, which is undefined for a local static.
		static const FClasses Classes = Build();
		return Classes;
	}

private:
	template <typename T>
	static T* Allocate(UObject* Outer, const TCHAR* Name)
	{
		// The alignment has the same lower bound as ObjectAlignment in Object.cpp, so teardown can
		// release this memory with a matching value.
		void* Memory = ::operator new(sizeof(T), std::align_val_t(alignof(std::max_align_t) > alignof(T) ? alignof(std::max_align_t) : alignof(T)));
		std::memset(Memory, 0, sizeof(T));
		// The class is passed as null because UClass's own class object may not exist yet; Build
		// sets ClassPrivate later. Treating Memory as both UObject and T relies on the UObject
		// base lying at the start of T.
		FObjectInitializer Initializer(static_cast<UObject*>(Memory), nullptr, Outer, FName(Name), RF_NoFlags);
		ConstructNativeObject<T>(Initializer);
		return static_cast<T*>(Memory);
	}

	template <typename T>
	static UClass* MakeClass(UPackage* Package, const TCHAR* Name, UClass* Super, EClassFlags Flags)
	{
		UClass* Class = Allocate<UClass>(Package, Name);
		Class->SetSuperClass(Super);
		Class->NativeSize = static_cast<int32>(sizeof(T));
		Class->NativeAlignment = static_cast<int32>(alignof(T));
		Class->ClassConstructor = &ConstructNativeObject<T>;
		Class->ClassFlags = CLASS_Native | CLASS_Intrinsic | Flags;
		// Enters the class under its type's key, through which FindClassForType can find it.
		RegisterClassForType(TypeKeyOf<T>(), Class);
		return Class;
	}

	static FClasses Build()
	{
		FClasses Classes;
		Classes.Package = Allocate<UPackage>(nullptr, "/Script/CoreUObject");
		Classes.Package->PackageFlags = PKG_CompiledIn;
		// Order matters: Super is passed as a finished pointer, so Object precedes Struct, and
		// Struct precedes Function and Class.
		Classes.Object = MakeClass<UObject>(Classes.Package, "Object", nullptr, CLASS_None);
		Classes.Struct = MakeClass<UStruct>(Classes.Package, "Struct", Classes.Object, CLASS_None);
		Classes.Function = MakeClass<UFunction>(Classes.Package, "Function", Classes.Struct, CLASS_None);
		Classes.Class = MakeClass<UClass>(Classes.Package, "Class", Classes.Struct, CLASS_None);
		Classes.Enum = MakeClass<UEnum>(Classes.Package, "Enum", Classes.Object, CLASS_None);
		Classes.PackageClass = MakeClass<UPackage>(Classes.Package, "Package", Classes.Object, CLASS_None);
		Classes.Interface = MakeClass<UInterface>(Classes.Package, "Interface", Classes.Object, CLASS_Abstract | CLASS_Interface);
		for (UClass* Class : {Classes.Object, Classes.Struct, Classes.Function, Classes.Class, Classes.Enum,
				 Classes.PackageClass, Classes.Interface})
		{
			// Until this loop has run, IsA answers false for these objects, since their class is
			// null. Class becomes its own class here.
			Class->ClassPrivate = Classes.Class;
		}
		Classes.Package->ClassPrivate = Classes.PackageClass;
		return Classes;
	}
};

UClass* UObject::StaticClass()
{
	return FIntrinsicClassBootstrap::Get().Object;
}

UClass* UStruct::StaticClass()
{
	return FIntrinsicClassBootstrap::Get().Struct;
}

UClass* UFunction::StaticClass()
{
	return FIntrinsicClassBootstrap::Get().Function;
}

UClass* UClass::StaticClass()
{
	return FIntrinsicClassBootstrap::Get().Class;
}

UClass* UEnum::StaticClass()
{
	return FIntrinsicClassBootstrap::Get().Enum;
}

UClass* UPackage::StaticClass()
{
	return FIntrinsicClassBootstrap::Get().PackageClass;
}

UClass* UInterface::StaticClass()
{
	return FIntrinsicClassBootstrap::Get().Interface;
}
