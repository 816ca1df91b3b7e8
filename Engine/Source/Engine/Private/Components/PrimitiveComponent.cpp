#include "Components/PrimitiveComponent.h"

UPrimitiveComponent::UPrimitiveComponent() = default;

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	return false;
}
