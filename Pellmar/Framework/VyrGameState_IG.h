#pragma once

#include "CoreMinimal.h"
#include "Framework/VyrGameState.h"
#include "VyrGameState_IG.generated.h"

// The in-game level's game state, selected and subclassed apart from the main menu's.
UCLASS()
class PELLMAR_API AVyrGameState_IG : public AVyrGameState
{
	GENERATED_BODY()

public:
	explicit AVyrGameState_IG(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrGameState_IG() override;
};
