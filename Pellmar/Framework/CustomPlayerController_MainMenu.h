#pragma once

#include "CoreMinimal.h"
#include "Framework/CustomPlayerController.h"
#include "CustomPlayerController_MainMenu.generated.h"

// The main-menu level's player controller, selected and subclassed apart from the in-game one.
UCLASS()
class PELLMAR_API ACustomPlayerController_MainMenu : public ACustomPlayerController
{
	GENERATED_BODY()

public:
	explicit ACustomPlayerController_MainMenu(const FObjectInitializer& ObjectInitializer);
	virtual ~ACustomPlayerController_MainMenu() override;
};
