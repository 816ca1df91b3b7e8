#pragma once

#include "CoreMinimal.h"
#include "Framework/VyrPlayerState.h"
#include "VyrPlayerState_IG.generated.h"

// The in-game level's player state, selected and subclassed apart from the main menu's.
UCLASS()
class PELLMAR_API AVyrPlayerState_IG : public AVyrPlayerState
{
	GENERATED_BODY()

public:
	explicit AVyrPlayerState_IG(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrPlayerState_IG() override;
};
