/*
 * Turns package paths into object and class paths, makes and finds content classes, and gathers
 * failures as text. A failed request adds its reason and lets the caller go on, so one mount can
 * report several problems; Finish belongs after the last request.
 */
#include "ContentBuilder.h"

#include <string>

// Empty for a null path, for one outside "/Game/" and for "/Game/" itself, which has nothing after
// its last slash. NewAsset and NewClass refuse an empty name.
FString FContentBuilder::AssetName(const TCHAR* PackagePath)
{
	const std::string Path = PackagePath ? PackagePath : "";
	const size_t Slash = Path.rfind('/');
	return Path.starts_with("/Game/") && Slash != std::string::npos ? FString(Path.substr(Slash + 1)) : FString();
}

FString FContentBuilder::ObjectPath(const TCHAR* PackagePath)
{
	return FString(PackagePath) + "." + AssetName(PackagePath);
}

FString FContentBuilder::ClassPath(const TCHAR* PackagePath)
{
	return ObjectPath(PackagePath) + "_C";
}

UClass* FContentBuilder::NewClass(const TCHAR* PackagePath, UClass* Parent)
{
	const FString Name = AssetName(PackagePath);
	UClass* Class = Name.IsEmpty() ? nullptr : CreateContentClass(PackagePath, *(Name + "_C"), Parent);
	if (!Class)
	{
		Fail(FString(PackagePath) + ": cannot make a class there from " + (Parent ? Parent->GetName() : FString("nothing")));
	}
	return Class;
}

UClass* FContentBuilder::FindClass(const TCHAR* PackagePath, const UClass* RequiredBase)
{
	UClass* Class = FindObject<UClass>(*ClassPath(PackagePath));
	// IsChildOf also holds for the class itself, so RequiredBase is accepted as well as its
	// children. RequiredBase must not be null.
	if (!Class || !Class->IsChildOf(RequiredBase))
	{
		Fail(FString(PackagePath) + ": no class of " + RequiredBase->GetName());
		return nullptr;
	}
	return Class;
}

void FContentBuilder::AddInputActionEvent(UClass* Class, const UInputAction* Action, ETriggerEvent TriggerEvent, FName FunctionName)
{
	Check(AddContentInputActionEvent(Class, Action, TriggerEvent, FunctionName), Class,
		"cannot handle an input action with " + FunctionName.ToString());
}

void FContentBuilder::AddMap(const TCHAR* MapPath, FMapPopulateFunction Populate)
{
	if (!RegisterMap(MapPath, std::move(Populate)))
	{
		Fail(FString(MapPath) + ": cannot register the map");
	}
}

void FContentBuilder::Check(bool bDone, const UClass* Class, const FString& Reason)
{
	if (!bDone)
	{
		Fail((Class ? Class->GetPathName() : FString("no class")) + ": " + Reason);
	}
}

bool FContentBuilder::Finish(FString& OutError) const
{
	// OutError is left as it was on success; otherwise the reasons are joined in the order
	// recorded, as "first; second".
	if (Problems.IsEmpty())
	{
		return true;
	}
	OutError = Problems[0];
	for (int32 Index = 1; Index < Problems.Num(); ++Index)
	{
		OutError += "; " + Problems[Index];
	}
	return false;
}
