#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

// A material asset, made by content. Nothing is rendered, so it carries no data of its own.
UCLASS()
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	UMaterialInterface();
	explicit UMaterialInterface(const FObjectInitializer& ObjectInitializer);
};
