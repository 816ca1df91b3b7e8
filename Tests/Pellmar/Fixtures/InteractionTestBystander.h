#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InteractionTestBystander.generated.h"

// Does not implement the interaction interface; its content subclasses may, through content alone.
UCLASS()
class UInteractionTestBystander : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Lives = 1;
};
