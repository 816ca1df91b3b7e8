#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerState.h"
#include "VyrPlayerState.generated.h"

// The game's own player state, for the game modes to name and content to subclass; each level
// uses one of its variants.
UCLASS()
class PELLMAR_API AVyrPlayerState : public APlayerState
{
	GENERATED_BODY()

public:
	explicit AVyrPlayerState(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrPlayerState() override;
};
