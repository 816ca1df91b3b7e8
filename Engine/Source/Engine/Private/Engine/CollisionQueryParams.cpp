#include "Engine/CollisionQueryParams.h"

namespace
{
bool IsValidChannel(ECollisionChannel Channel)
{
	return Channel >= 0 && Channel < ECC_MAX;
}
}

void FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
	for (ECollisionResponse& Response : Responses)
	{
		Response = NewResponse;
	}
}

void FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (IsValidChannel(Channel))
	{
		Responses[Channel] = NewResponse;
	}
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
	return IsValidChannel(Channel) ? Responses[Channel] : ECR_Ignore;
}

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag)
	, bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor)
	{
		IgnoredActors.AddUnique(InIgnoreActor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

bool FCollisionQueryParams::IsActorIgnored(const AActor* Actor) const
{
	return IgnoredActors.Contains(Actor);
}

void QueryParamsAddIgnoredActor(FCollisionQueryParams& Params, const AActor* Actor)
{
	Params.AddIgnoredActor(Actor);
}
