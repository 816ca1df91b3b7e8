#pragma once

#include "CoreMinimal.h"
#include "Framework/VyrGameMode.h"
#include "VyrGameMode_IG.generated.h"

// The in-game level's game mode, selected and subclassed apart from the main menu's.
UCLASS()
class PELLMAR_API AVyrGameMode_IG : public AVyrGameMode
{
	GENERATED_BODY()

public:
	explicit AVyrGameMode_IG(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrGameMode_IG() override;
};
