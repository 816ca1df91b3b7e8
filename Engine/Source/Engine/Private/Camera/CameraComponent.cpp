/*
 * Supplies both constructors; each adds nothing to the base class.
 */
#include "Camera/CameraComponent.h"

UCameraComponent::UCameraComponent() = default;

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
