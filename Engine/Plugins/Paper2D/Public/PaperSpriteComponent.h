#pragma once

#include "Components/MeshComponent.h"
#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "PaperSpriteComponent.generated.h"

class UPaperSprite;

// Shows a sprite in the world; without one it shows nothing.
UCLASS()
class PAPER2D_API UPaperSpriteComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UPaperSpriteComponent();
	explicit UPaperSpriteComponent(const FObjectInitializer& ObjectInitializer);

	// True when the sprite changed.
	bool SetSprite(UPaperSprite* NewSprite);
	UPaperSprite* GetSprite() const { return SourceSprite; }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UPaperSprite> SourceSprite;
};
