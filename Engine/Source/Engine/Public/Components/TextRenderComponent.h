#pragma once

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "TextRenderComponent.generated.h"

// Where the text stands from left to right relative to the component.
UENUM(BlueprintType)
enum class EHorizTextAligment : uint8
{
	EHTA_Left,
	EHTA_Center,
	EHTA_Right,
};

// Where the text stands from top to bottom relative to the component.
UENUM(BlueprintType)
enum class EVerticalTextAligment : uint8
{
	EVRTA_TextTop,
	EVRTA_TextCenter,
	EVRTA_TextBottom,
	EVRTA_QuadTop,
};

// A text standing in the world, drawn as it reads whichever way the view looks (the terminal view
// gives each character one cell); front ends also read the text and its layout.
UCLASS()
class ENGINE_API UTextRenderComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UTextRenderComponent();
	explicit UTextRenderComponent(const FObjectInitializer& ObjectInitializer);

	void SetText(const FText& Value) { Text = Value; }
	void SetHorizontalAlignment(EHorizTextAligment Value) { HorizontalAlignment = Value; }
	void SetVerticalAlignment(EVerticalTextAligment Value) { VerticalAlignment = Value; }
	void SetWorldSize(float Value) { WorldSize = Value; }
	void SetTextRenderColor(FColor Value) { TextRenderColor = Value; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	EHorizTextAligment HorizontalAlignment = EHorizTextAligment::EHTA_Left;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	EVerticalTextAligment VerticalAlignment = EVerticalTextAligment::EVRTA_TextBottom;

	// Height of the characters in world units.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float WorldSize = 26.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FColor TextRenderColor = FColor::White;
};
