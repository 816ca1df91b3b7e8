#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputAction.generated.h"

// Something a player can do ("move", "mask"), independent of the keys that do it. Mapping
// contexts tie keys to it; input components bind handlers to it. Its value has two axes.
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputAction : public UObject
{
	GENERATED_BODY()

public:
	UInputAction();
	explicit UInputAction(const FObjectInitializer& ObjectInitializer);
	virtual ~UInputAction() override;
};
