/*
 * Finds the nearest component that blocks a line trace through a world. The broad phase hands
 * candidates along the segment to a visitor, which drops those that may not block, runs the
 * component's own exact test and keeps the closest hit, shrinking the search distance as it goes.
 * Equal distances are settled by world order, so the result does not hang on the visiting order.
 */
#include "Collision/WorldCollision.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Both sides must agree: responses rank ignore, overlap, block, so the smaller one is block only
// when both are. Block against overlap gives overlap, and the trace passes.
bool BlocksTrace(const UPrimitiveComponent& Component, ECollisionChannel TraceChannel,
	const FCollisionResponseParams& ResponseParams)
{
	const ECollisionResponse ComponentResponse = Component.GetCollisionResponseToChannel(TraceChannel);
	const ECollisionResponse QueryResponse = ResponseParams.CollisionResponse.GetResponse(Component.GetCollisionObjectType());
	return FMath::Min(ComponentResponse, QueryResponse) == ECR_Block;
}

// Whether A's actor was spawned before B's, or, for one actor, whether A was made before B.
bool ComesFirstInWorld(const UWorld& World, const UPrimitiveComponent& A, const UPrimitiveComponent& B)
{
	const AActor* OwnerA = A.GetOwner();
	const AActor* OwnerB = B.GetOwner();
	if (OwnerA == OwnerB)
	{
		// Find returns an index, so the earlier entry in the list compares smaller.
		const TArray<UActorComponent*>& Components = OwnerA->GetComponents();
		return Components.Find(const_cast<UPrimitiveComponent*>(&A)) < Components.Find(const_cast<UPrimitiveComponent*>(&B));
	}
	const TArray<AActor*>& Actors = World.GetActors();
	return Actors.Find(const_cast<AActor*>(OwnerA)) < Actors.Find(const_cast<AActor*>(OwnerB));
}
}

bool WorldLineTraceByChannel(const UWorld* World, FHitResult& OutHit, const FVector& Start, const FVector& End,
	ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParams)
{
	OutHit = FHitResult(Start, End);
	if (!World)
	{
		return false;
	}
	const UPrimitiveComponent* HitComponent = nullptr;
	FHitResult Candidate;
	const auto Visit = [&](const UPrimitiveComponent* Primitive, double& InOutMaxDistance)
	{
		const AActor* Actor = Primitive->GetOwner();
		// The exact test comes last, after the cheaper filters, and the owner is checked before it
		// is dereferenced.
		if (!IsValid(Primitive) || !IsValid(Actor) || !Actor->GetActorEnableCollision() || Params.IsActorIgnored(Actor)
			|| !CollisionEnabledHasQuery(Primitive->GetCollisionEnabled()) || !BlocksTrace(*Primitive, TraceChannel, ResponseParams)
			|| !Primitive->LineTraceComponent(Candidate, Start, End))
		{
			return;
		}
		if (!HitComponent || Candidate.Distance < OutHit.Distance
			|| (Candidate.Distance == OutHit.Distance && ComesFirstInWorld(*World, *Primitive, *HitComponent)))
		{
			OutHit = Candidate;
			HitComponent = Primitive;
			InOutMaxDistance = OutHit.Distance;
		}
	};
	World->CollisionBroadPhaseAccessor().TraceSegment(Start, End, (End - Start).Size(), Visit);
	return OutHit.bBlockingHit;
}

ETraceTypeQuery CollisionChannelToTraceType(ECollisionChannel Channel)
{
	// Maps by offset: channel value 2 becomes the value two past TraceTypeQuery1, and the function
	// below undoes it.
	return static_cast<ETraceTypeQuery>(static_cast<int>(TraceTypeQuery1) + static_cast<int>(Channel));
}

ECollisionChannel TraceTypeToCollisionChannel(ETraceTypeQuery TraceType)
{
	return static_cast<ECollisionChannel>(static_cast<int>(TraceType) - static_cast<int>(TraceTypeQuery1));
}
