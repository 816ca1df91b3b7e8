/*
 * Scales a shape's radius by the largest absolute axis scale: (-3, 2, 1) gives 3.
 */
#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent() = default;

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

double UShapeComponent::GetShapeRadiusScale() const
{
	return GetComponentScale().GetAbs().GetMax();
}
