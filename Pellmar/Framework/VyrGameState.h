#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameStateBase.h"
#include "VyrGameState.generated.h"

// The game's own game state, for the game modes to name and content to subclass; each level
// uses one of its variants.
UCLASS()
class PELLMAR_API AVyrGameState : public AGameStateBase
{
	GENERATED_BODY()

public:
	explicit AVyrGameState(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrGameState() override;
};
