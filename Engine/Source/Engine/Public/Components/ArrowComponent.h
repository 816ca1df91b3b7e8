#pragma once

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "ArrowComponent.generated.h"

// A marker that points along its forward (X) axis in the world (GetForwardVector), for placing
// spawn points and the like. It has no shape, takes part in no collision and is hidden in game.
UCLASS()
class ENGINE_API UArrowComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UArrowComponent();
	explicit UArrowComponent(const FObjectInitializer& ObjectInitializer);
};
