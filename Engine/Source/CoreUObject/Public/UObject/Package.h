#pragma once

#include "UObject/Object.h"

enum EPackageFlags : uint32
{
	PKG_None = 0,
	// The package's contents are built into the program rather than loaded.
	PKG_CompiledIn = 1u << 0,
};
ENUM_CLASS_FLAGS(EPackageFlags)

// A top-level object that groups others under a path ("/Script/Pellmar").
class COREUOBJECT_API UPackage : public UObject
{
public:
	static UClass* StaticClass();
	using UObject::UObject;

	EPackageFlags PackageFlags = PKG_None;
	bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != PKG_None; }

	// The package's own members, such as the delegate signatures of a module, in order.
	const TArray<UObject*>& GetMembers() const { return Members; }
	void AddMember(UObject* Member) { Members.Add(Member); }

private:
	TArray<UObject*> Members;
};

// The package of that name, made if it does not exist yet.
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(const TCHAR* PackageName);
