#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"

#include "FrameworkTestPlayerController.generated.h"

// A class of the game's own for the start-up settings to name.
UCLASS()
class AFrameworkTestPlayerController : public APlayerController
{
	GENERATED_BODY()
};
