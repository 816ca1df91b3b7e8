#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "MasterUI.generated.h"

// The base of the game's widget assets. Unlike the engine's widget base it is not abstract, so
// a widget of this class itself can be made.
UCLASS()
class PELLMAR_API UMasterUI : public UUserWidget
{
	GENERATED_BODY()

public:
	explicit UMasterUI(const FObjectInitializer& ObjectInitializer);
	virtual ~UMasterUI() override;
};
