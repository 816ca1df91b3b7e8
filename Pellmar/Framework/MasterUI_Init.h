#pragma once

#include "CoreMinimal.h"
#include "Framework/MasterUI.h"
#include "MasterUI_Init.generated.h"

// The base of the initial screen's widget assets.
UCLASS()
class PELLMAR_API UMasterUI_Init : public UMasterUI
{
	GENERATED_BODY()

public:
	explicit UMasterUI_Init(const FObjectInitializer& ObjectInitializer);
	virtual ~UMasterUI_Init() override;
};
