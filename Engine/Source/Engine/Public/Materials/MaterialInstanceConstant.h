#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceConstant.generated.h"

// A material instance asset, made by content with its parent.
UCLASS()
class ENGINE_API UMaterialInstanceConstant : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceConstant();
	explicit UMaterialInstanceConstant(const FObjectInitializer& ObjectInitializer);
};
