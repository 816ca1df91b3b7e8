#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceDynamic.generated.h"

// A material instance made during play, from a parent material.
UCLASS()
class ENGINE_API UMaterialInstanceDynamic : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceDynamic();
	explicit UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer);

	// NewMaterialInstanceDynamic, in the engine's class form.
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name = NAME_None);
};

// A new dynamic instance of ParentMaterial inside InOuter (the transient package when null). A null
// parent still gives an instance, one without a parent.
ENGINE_API UMaterialInstanceDynamic* NewMaterialInstanceDynamic(UMaterialInterface* ParentMaterial, UObject* InOuter,
	FName Name = NAME_None);
