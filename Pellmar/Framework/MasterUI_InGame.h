#pragma once

#include "CoreMinimal.h"
#include "Framework/MasterUI.h"
#include "MasterUI_InGame.generated.h"

// The base of the in-game interface's widget assets.
UCLASS()
class PELLMAR_API UMasterUI_InGame : public UMasterUI
{
	GENERATED_BODY()

public:
	explicit UMasterUI_InGame(const FObjectInitializer& ObjectInitializer);
	virtual ~UMasterUI_InGame() override;
};
