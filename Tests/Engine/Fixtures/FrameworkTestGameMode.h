#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "FrameworkTestGameMode.generated.h"

// A class of the game's own for the start-up settings to name.
UCLASS()
class AFrameworkTestGameMode : public AGameModeBase
{
	GENERATED_BODY()
};
