#pragma once

#include "CoreMinimal.h"
#include "Framework/VyrPlayerState.h"
#include "VyrPlayerState_MM.generated.h"

// The main-menu level's player state, selected and subclassed apart from the in-game one.
UCLASS()
class PELLMAR_API AVyrPlayerState_MM : public AVyrPlayerState
{
	GENERATED_BODY()

public:
	explicit AVyrPlayerState_MM(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrPlayerState_MM() override;
};
