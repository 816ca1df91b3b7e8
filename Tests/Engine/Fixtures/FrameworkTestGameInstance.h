#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"

#include "FrameworkTestGameInstance.generated.h"

// A class of the game's own for the start-up settings to name.
UCLASS()
class UFrameworkTestGameInstance : public UGameInstance
{
	GENERATED_BODY()
};
