/*
 * Makes material instances at run time: Create forwards to NewMaterialInstanceDynamic, which
 * builds the object inside the given outer.
 */
#include "Materials/MaterialInstanceDynamic.h"

#include "UObject/UObjectGlobals.h"

UMaterialInstanceDynamic::UMaterialInstanceDynamic() = default;

UMaterialInstanceDynamic::UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name)
{
	return NewMaterialInstanceDynamic(ParentMaterial, InOuter, Name);
}

UMaterialInstanceDynamic* NewMaterialInstanceDynamic(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name)
{
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(InOuter, UMaterialInstanceDynamic::StaticClass(), Name);
	// Set only after construction, so constructors cannot rely on Parent; a null ParentMaterial is
	// stored as given.
	Instance->Parent = ParentMaterial;
	return Instance;
}
