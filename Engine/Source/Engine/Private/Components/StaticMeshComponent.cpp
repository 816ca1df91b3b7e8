#include "Components/StaticMeshComponent.h"

#include "Collision/ShapeSegmentTests.h"
#include "Engine/StaticMesh.h"

UStaticMeshComponent::UStaticMeshComponent() = default;

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (StaticMesh.Get() == NewMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	return true;
}

bool UStaticMeshComponent::LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	if (!StaticMesh)
	{
		return false;
	}
	const FVector Extent = StaticMesh->BoxExtent * GetComponentScale().GetAbs();
	return LineTraceInComponentFrame(*this, OutHit, Start, End,
		[&Extent](const FVector& LocalStart, const FVector& LocalEnd, FShapeSegmentHit& LocalHit)
		{ return SegmentHitsBox(LocalStart, LocalEnd, Extent, LocalHit); });
}
