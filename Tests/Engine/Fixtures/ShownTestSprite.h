#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ShownTestSprite.generated.h"

// An image a shown component can show, known by its name.
UCLASS()
class UShownTestSprite : public UObject
{
	GENERATED_BODY()
};
