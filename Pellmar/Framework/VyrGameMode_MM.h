#pragma once

#include "CoreMinimal.h"
#include "Framework/VyrGameMode.h"
#include "VyrGameMode_MM.generated.h"

// The main-menu level's game mode, selected and subclassed apart from the in-game one.
UCLASS()
class PELLMAR_API AVyrGameMode_MM : public AVyrGameMode
{
	GENERATED_BODY()

public:
	explicit AVyrGameMode_MM(const FObjectInitializer& ObjectInitializer);
	virtual ~AVyrGameMode_MM() override;
};
