#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "VyrGameInstance.generated.h"

// The game's own game instance, so that the settings name a class of the game's.
UCLASS()
class PELLMAR_API UVyrGameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	explicit UVyrGameInstance(const FObjectInitializer& ObjectInitializer);
	virtual ~UVyrGameInstance() override;
};
