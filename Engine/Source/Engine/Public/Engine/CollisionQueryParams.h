#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

#include <span>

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
	// In the order they were added.
	std::span<const AActor* const> GetIgnoredActors() const;

	FName TraceTag;
	bool bTraceComplex = false;

private:
	// Queries mostly ignore an actor or two: that many are kept inline, so that the parameters of
	// the traces made every frame allocate nothing.
	static constexpr int32 NumInlineIgnoredActors = 4;

	// Actor memory outlives the actor inside its world, so a stale entry can never match another.
	const AActor* InlineIgnoredActors[NumInlineIgnoredActors] = {};
	int32 NumIgnoredActors = 0;
	// Every ignored actor, once there are more than fit inline.
	TArray<const AActor*> ManyIgnoredActors;
};

ENGINE_API void QueryParamsAddIgnoredActor(FCollisionQueryParams& Params, const AActor* Actor);
