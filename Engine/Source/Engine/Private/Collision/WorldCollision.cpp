#include "Collision/WorldCollision.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

namespace
{
bool TakesPartInQueries(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

bool BlocksTrace(const UPrimitiveComponent& Component, ECollisionChannel TraceChannel,
	const FCollisionResponseParams& ResponseParams)
{
	const ECollisionResponse ComponentResponse = Component.GetCollisionResponseToChannel(TraceChannel);
	const ECollisionResponse QueryResponse = ResponseParams.CollisionResponse.GetResponse(Component.GetCollisionObjectType());
	return FMath::Min(ComponentResponse, QueryResponse) == ECR_Block;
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
	FHitResult Candidate;
	for (const AActor* Actor : World->GetActors())
	{
		if (!IsValid(Actor) || !Actor->GetActorEnableCollision() || Params.IsActorIgnored(Actor))
		{
			continue;
		}
		for (const UActorComponent* Component : Actor->GetComponents())
		{
			const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (!IsValid(Primitive) || !TakesPartInQueries(Primitive->GetCollisionEnabled())
				|| !BlocksTrace(*Primitive, TraceChannel, ResponseParams))
			{
				continue;
			}
			if (Primitive->LineTraceComponent(Candidate, Start, End)
				&& (!OutHit.bBlockingHit || Candidate.Distance < OutHit.Distance))
			{
				OutHit = Candidate;
			}
		}
	}
	return OutHit.bBlockingHit;
}

ETraceTypeQuery CollisionChannelToTraceType(ECollisionChannel Channel)
{
	return static_cast<ETraceTypeQuery>(static_cast<int>(TraceTypeQuery1) + static_cast<int>(Channel));
}

ECollisionChannel TraceTypeToCollisionChannel(ETraceTypeQuery TraceType)
{
	return static_cast<ECollisionChannel>(static_cast<int>(TraceType) - static_cast<int>(TraceTypeQuery1));
}
