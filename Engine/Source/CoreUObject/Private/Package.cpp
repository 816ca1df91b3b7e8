/*
 * Finds packages by name and creates them as objects without an outer, reusing one the lookup
 * already finds.
 */
#include "UObject/Package.h"

#include "UObject/UObjectGlobals.h"

UPackage* FindPackage(const TCHAR* PackageName)
{
	return FindObject<UPackage>(nullptr, PackageName);
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	if (UPackage* Existing = FindPackage(PackageName))
	{
		return Existing;
	}
	return NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(PackageName));
}
