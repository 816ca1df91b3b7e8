#include "LaunchEngineLoop.h"
#include "Misc/App.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>

namespace
{
// Lists what the game module put into its reflection package.
void PrintPackage(const TCHAR* PackageName)
{
	UPackage* Package = FindPackage(PackageName);
	if (!Package)
	{
		std::printf("Package %s: not found\n", PackageName);
		return;
	}
	TArray<UObject*> Classes;
	GetObjectsOfClass(UClass::StaticClass(), Classes);
	TArray<UObject*> Enums;
	GetObjectsOfClass(UEnum::StaticClass(), Enums);
	std::printf("Package %s\n", PackageName);
	for (UObject* Object : Classes)
	{
		if (Object->GetOuter() == Package)
		{
			const UClass* Class = static_cast<UClass*>(Object);
			std::printf("  class %s : %s\n", *Class->GetName(), *Class->GetSuperClass()->GetName());
		}
	}
	for (UObject* Object : Enums)
	{
		if (Object->GetOuter() == Package)
		{
			std::printf("  enum %s\n", *Object->GetName());
		}
	}
	for (const UObject* Member : Package->GetMembers())
	{
		std::printf("  delegate %s\n", *Member->GetName());
	}
}
}

int main()
{
	FString Error;
	if (!FEngineLoop::PreInit(Error))
	{
		std::fprintf(stderr, "%s\n", *Error);
		return 1;
	}
	std::printf("Project %s\n", FApp::GetProjectName());
	PrintPackage(TEXT("/Script/Pellmar"));
	return 0;
}
