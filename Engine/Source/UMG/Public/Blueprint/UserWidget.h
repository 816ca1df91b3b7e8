#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UserWidget.generated.h"

// The base of a screen's widgets. Only subclasses are made: the widget assets of content.
UCLASS(Abstract, editinlinenew, DefaultToInstanced)
class UMG_API UUserWidget : public UObject
{
	GENERATED_BODY()

public:
	UUserWidget();
	explicit UUserWidget(const FObjectInitializer& ObjectInitializer);
	virtual ~UUserWidget() override;
};
