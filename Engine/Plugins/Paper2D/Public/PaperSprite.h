#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PaperSprite.generated.h"

// A 2D picture asset, made by content. Nothing is drawn: a sprite is known by its name.
UCLASS()
class PAPER2D_API UPaperSprite : public UObject
{
	GENERATED_BODY()

public:
	UPaperSprite();
	explicit UPaperSprite(const FObjectInitializer& ObjectInitializer);
};
