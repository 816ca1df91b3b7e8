#pragma once

#include "CoreMinimal.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"

class UWorld;

// The nearest blocking hit on the segment among the primitive components of the world's actors.
// A component takes part when its actor has collision on and is not ignored, its collision takes
// part in queries, and it blocks TraceChannel (and ResponseParams block its object type). Equal
// distances go to the earlier actor in spawn order, then the earlier component. Always simple
// collision: Params.bTraceComplex is not modelled.
ENGINE_API bool WorldLineTraceByChannel(const UWorld* World, FHitResult& OutHit, const FVector& Start, const FVector& End,
	ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams(),
	const FCollisionResponseParams& ResponseParams = FCollisionResponseParams());

// Trace types and collision channels correspond one to one: channel N is TraceTypeQuery(N+1).
ENGINE_API ETraceTypeQuery CollisionChannelToTraceType(ECollisionChannel Channel);
ENGINE_API ECollisionChannel TraceTypeToCollisionChannel(ETraceTypeQuery TraceType);
