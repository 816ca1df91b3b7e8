/*
 * Holds the per-channel responses and the ignored actors that a collision query carries. Ignored
 * actors stay in a fixed inline array while they fit, then the whole list moves to
 * ManyIgnoredActors. NumIgnoredActors alone tells which array is current, so lookups go through
 * GetIgnoredActors, including the duplicate check made on each add.
 */
#include "Engine/CollisionQueryParams.h"

#include <algorithm>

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
	// An out-of-range channel reads as ignored, matching SetResponse, which drops a write to one.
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
	if (!InIgnoreActor || IsActorIgnored(InIgnoreActor))
	{
		return;
	}
	if (NumIgnoredActors < NumInlineIgnoredActors)
	{
		InlineIgnoredActors[NumIgnoredActors] = InIgnoreActor;
	}
	else
	{
		// With N inline slots, add N+1 finds the count equal to N and first copies all N entries
		// over. Later adds find a larger count and only append, so the big array is always
		// complete.
		if (NumIgnoredActors == NumInlineIgnoredActors)
		{
			for (const AActor* Actor : InlineIgnoredActors)
			{
				ManyIgnoredActors.Add(Actor);
			}
		}
		ManyIgnoredActors.Add(InIgnoreActor);
	}
	++NumIgnoredActors;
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
	const std::span<const AActor* const> Ignored = GetIgnoredActors();
	return std::ranges::find(Ignored, Actor) != Ignored.end();
}

// The view points into this object: take a new one after adding an actor, which can switch or move
// the storage.
std::span<const AActor* const> FCollisionQueryParams::GetIgnoredActors() const
{
	if (NumIgnoredActors <= NumInlineIgnoredActors)
	{
		return {InlineIgnoredActors, static_cast<size_t>(NumIgnoredActors)};
	}
	return {ManyIgnoredActors.GetData(), static_cast<size_t>(ManyIgnoredActors.Num())};
}

void QueryParamsAddIgnoredActor(FCollisionQueryParams& Params, const AActor* Actor)
{
	Params.AddIgnoredActor(Actor);
}
