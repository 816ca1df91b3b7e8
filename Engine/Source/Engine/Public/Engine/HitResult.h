#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

// What a trace found. Without a blocking hit only TraceStart, TraceEnd and Time (1) are set.
struct ENGINE_API FHitResult
{
	FHitResult() = default;
	FHitResult(const FVector& Start, const FVector& End)
		: TraceStart(Start)
		, TraceEnd(End)
	{
	}

	bool bBlockingHit = false;
	// The segment began inside the shape: the hit is at its start, Time and Distance 0.
	bool bStartPenetrating = false;
	// Fraction of the segment travelled before the hit, 0 to 1.
	float Time = 1.f;
	float Distance = 0.f;
	// A line trace stops at the surface, so both points are the same.
	FVector Location;
	FVector ImpactPoint;
	// Outward surface normal at the hit; when the start penetrates, against the trace direction
	// (zero for a zero-length trace).
	FVector Normal;
	FVector ImpactNormal;
	FVector TraceStart;
	FVector TraceEnd;
	// Weak: a hit result kept across frames must not revive a destroyed actor.
	TWeakObjectPtr<AActor> HitActor;
	TWeakObjectPtr<UPrimitiveComponent> Component;

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;
};

// The actor that was hit, or null when nothing was (or it has been destroyed since).
ENGINE_API AActor* HitResultActor(const FHitResult& Hit);
ENGINE_API UPrimitiveComponent* HitResultComponent(const FHitResult& Hit);
