#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerState.h"

#include "FrameworkTestPlayerState.generated.h"

// A class of the game's own for the start-up settings to name.
UCLASS()
class AFrameworkTestPlayerState : public APlayerState
{
	GENERATED_BODY()
};
