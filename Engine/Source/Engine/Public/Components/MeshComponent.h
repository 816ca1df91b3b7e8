#pragma once

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "MeshComponent.generated.h"

class UMaterialInterface;

// A primitive drawn from a mesh asset. Nothing is rendered: materials are only kept.
UCLASS(Abstract)
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMeshComponent();
	explicit UMeshComponent(const FObjectInitializer& ObjectInitializer);

	// Drawn over the whole mesh; null for none.
	void SetOverlayMaterial(UMaterialInterface* NewOverlayMaterial) { OverlayMaterial = NewOverlayMaterial; }
	UMaterialInterface* GetOverlayMaterial() const { return OverlayMaterial; }

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UMaterialInterface> OverlayMaterial;
};
