#pragma once

#include "CoreMinimal.h"
#include "Engine/StreamableRenderAsset.h"
#include "SkeletalMesh.generated.h"

// An animated mesh asset, made by content. Bones and skinning are not modelled; its simple
// collision is a box, as a static mesh's.
UCLASS()
class ENGINE_API USkeletalMesh : public UStreamableRenderAsset
{
	GENERATED_BODY()

public:
	USkeletalMesh();
	explicit USkeletalMesh(const FObjectInitializer& ObjectInitializer);
};
