#pragma once

#include "Components/ShapeComponent.h"
#include "CoreMinimal.h"
#include "CapsuleComponent.generated.h"

// A capsule along the component's local Z axis. The half height runs from the centre to the tip
// of a hemisphere, so it is never below the radius.
UCLASS()
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent();
	explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer);

	// Negative sizes count as zero; a half height below the radius is raised to it. Overlaps are
	// not modelled, so bUpdateOverlaps changes nothing.
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true);
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true);

	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	// The radius takes the largest absolute world scale component, the half height the scale
	// along the axis (and never less than the scaled radius).
	float GetScaledCapsuleRadius() const;
	float GetScaledCapsuleHalfHeight() const;

	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const override;
	virtual FBox CalcCollisionBounds() const override;

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float CapsuleHalfHeight = 44.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float CapsuleRadius = 22.f;
};
