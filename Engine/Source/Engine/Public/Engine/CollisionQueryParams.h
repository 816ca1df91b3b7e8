#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;

// A response for every collision channel.
struct ENGINE_API FCollisionResponseContainer
{
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse = ECR_Block) { SetAllChannels(DefaultResponse); }

	void SetAllChannels(ECollisionResponse NewResponse);
	// Out-of-range channels are left alone.
	void SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
	// Out-of-range channels read as ignored.
	ECollisionResponse GetResponse(ECollisionChannel Channel) const;

private:
	ECollisionResponse Responses[ECC_MAX];
};

// What a query collides with beyond the trace channel: the query's own response to each object
// type. The weaker of that and the component's response to the trace channel wins.
struct ENGINE_API FCollisionResponseParams
{
	FCollisionResponseParams() = default;
	explicit FCollisionResponseParams(const FCollisionResponseContainer& InResponse) : CollisionResponse(InResponse) {}

	FCollisionResponseContainer CollisionResponse;
};

// Which actors a query skips. Complex collision is not modelled: every query uses the simple shapes.
struct ENGINE_API FCollisionQueryParams
{
	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	// Null is skipped; an actor already ignored is not added twice.
	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	bool IsActorIgnored(const AActor* Actor) const;
	const TArray<const AActor*>& GetIgnoredActors() const { return IgnoredActors; }

	FName TraceTag;
	bool bTraceComplex = false;

private:
	// Actor memory outlives the actor inside its world, so a stale entry can never match another.
	TArray<const AActor*> IgnoredActors;
};

ENGINE_API void QueryParamsAddIgnoredActor(FCollisionQueryParams& Params, const AActor* Actor);
