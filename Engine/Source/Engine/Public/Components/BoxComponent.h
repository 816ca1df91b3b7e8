#pragma once

#include "Components/ShapeComponent.h"
#include "CoreMinimal.h"
#include "BoxComponent.generated.h"

// A box centred on the component's origin, aligned with its local axes.
UCLASS()
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent();
	explicit UBoxComponent(const FObjectInitializer& ObjectInitializer);

	// Half the size along each local axis. Overlaps are not modelled, so bUpdateOverlaps changes nothing.
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }
	// Each axis times the absolute world scale along it.
	FVector GetScaledBoxExtent() const { return BoxExtent * GetComponentScale().GetAbs(); }

	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const override;
	virtual FBox CalcCollisionBounds() const override;

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};
