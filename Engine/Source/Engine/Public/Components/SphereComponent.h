#pragma once

#include "Components/ShapeComponent.h"
#include "CoreMinimal.h"
#include "SphereComponent.generated.h"

// A sphere centred on the component's origin.
UCLASS()
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent();
	explicit USphereComponent(const FObjectInitializer& ObjectInitializer);

	// Negative radii count as zero. Overlaps are not modelled, so bUpdateOverlaps changes nothing.
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
	float GetUnscaledSphereRadius() const { return SphereRadius; }
	// Times the largest absolute world scale component.
	float GetScaledSphereRadius() const { return static_cast<float>(SphereRadius * GetShapeRadiusScale()); }

	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const override;
	virtual FBox CalcCollisionBounds() const override;

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float SphereRadius = 32.f;
};
