#pragma once

#include "CoreMinimal.h"
#include "Framework/VyrGameState.h"
#include "VyrGameState_MM.generated.h"

// The main-menu level's game state, selected and subclassed apart from the in-game one.
UCLASS()
class PELLMAR_API AVyrGameState_MM : public AVyrGameState
{
	GENERATED_BODY()

public:
	explicit AVyrGameState_MM(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrGameState_MM() override;
};
