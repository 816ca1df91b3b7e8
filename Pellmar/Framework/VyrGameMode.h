#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "VyrGameMode.generated.h"

// The game's own game mode, for the settings to select and content to subclass; each level
// uses one of its variants.
UCLASS()
class PELLMAR_API AVyrGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	explicit AVyrGameMode(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrGameMode() override;
};
