#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "FrameworkTestAbstractGameMode.generated.h"

// A game mode that the settings may not name to be made.
UCLASS(Abstract)
class AFrameworkTestAbstractGameMode : public AGameModeBase
{
	GENERATED_BODY()
};
