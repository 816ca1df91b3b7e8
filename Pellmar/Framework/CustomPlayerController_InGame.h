#pragma once

#include "CoreMinimal.h"
#include "Framework/CustomPlayerController.h"
#include "CustomPlayerController_InGame.generated.h"

// The in-game level's player controller, selected and subclassed (with the mapping context of
// the run's actions) apart from the main menu's.
UCLASS()
class PELLMAR_API ACustomPlayerController_InGame : public ACustomPlayerController
{
	GENERATED_BODY()

public:
	explicit ACustomPlayerController_InGame(const FObjectInitializer& ObjectInitializer);
	virtual ~ACustomPlayerController_InGame() override;
};
