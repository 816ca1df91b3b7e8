#pragma once

#include "CoreMinimal.h"
#include "Framework/MasterUI.h"
#include "MasterUI_MainMenu.generated.h"

// The base of the main menu's widget assets.
UCLASS()
class PELLMAR_API UMasterUI_MainMenu : public UMasterUI
{
	GENERATED_BODY()

public:
	explicit UMasterUI_MainMenu(const FObjectInitializer& ObjectInitializer);
	virtual ~UMasterUI_MainMenu() override;
};
