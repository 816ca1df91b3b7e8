#pragma once

#include "CoreMinimal.h"
#include "Engine/TerminalLook.h"
#include "UObject/Object.h"
#include "PaperSprite.generated.h"

// A 2D picture asset, made by content. It is known by its name, and drawn only in the terminal view.
UCLASS()
class PAPER2D_API UPaperSprite : public UObject
{
	GENERATED_BODY()

public:
	UPaperSprite();
	explicit UPaperSprite(const FObjectInitializer& ObjectInitializer);

	// How the sprite shows in the terminal view.
	UPROPERTY(EditAnywhere)
	FTerminalLook TerminalLook{"#"};
};
