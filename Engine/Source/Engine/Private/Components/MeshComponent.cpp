/*
 * Defines the mesh component's constructors, which add nothing to the base's.
 */
#include "Components/MeshComponent.h"

UMeshComponent::UMeshComponent() = default;

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
