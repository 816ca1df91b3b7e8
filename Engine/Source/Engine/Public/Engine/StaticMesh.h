#pragma once

#include "CoreMinimal.h"
#include "Engine/StreamableRenderAsset.h"
#include "StaticMesh.generated.h"

// A mesh asset, made by content. Only its simple collision is modelled.
UCLASS()
class ENGINE_API UStaticMesh : public UStreamableRenderAsset
{
	GENERATED_BODY()

public:
	UStaticMesh();
	explicit UStaticMesh(const FObjectInitializer& ObjectInitializer);
};
