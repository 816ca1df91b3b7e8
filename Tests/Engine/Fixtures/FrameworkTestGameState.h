#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameStateBase.h"

#include "FrameworkTestGameState.generated.h"

// A class of the game's own for the start-up settings to name.
UCLASS()
class AFrameworkTestGameState : public AGameStateBase
{
	GENERATED_BODY()
};
