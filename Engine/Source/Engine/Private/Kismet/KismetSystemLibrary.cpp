/*
 * Runs a single line trace for callers that hold a context object and a trace type. It gathers the
 * actors to ignore into query parameters, turns the trace type into a collision channel and leaves
 * the search to WorldLineTraceByChannel.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "Engine/Engine.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// The context object's actor: itself, else the first actor up its outers (for a component, its
// owner, which is its outer).
const AActor* ContextActor(const UObject* Object)
{
	// The walk starts at the object itself; a null object gives null.
	for (const UObject* Current = Object; Current; Current = Current->GetOuter())
	{
		if (const AActor* Actor = Cast<AActor>(Current))
		{
			return Actor;
		}
	}
	return nullptr;
}
}

UKismetSystemLibrary::UKismetSystemLibrary() = default;

UKismetSystemLibrary::UKismetSystemLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UKismetSystemLibrary::LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
	ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
	EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor,
	FLinearColor TraceHitColor, float DrawTime)
{
	static const FName TraceTag("LineTraceSingle");
	FCollisionQueryParams Params(TraceTag, bTraceComplex);
	Params.AddIgnoredActors(ActorsToIgnore);
	if (bIgnoreSelf)
	{
		// A component as context thus ignores its whole owning actor, not just itself.
		Params.AddIgnoredActor(ContextActor(WorldContextObject));
	}
	// Trace types count from one and channels from zero: TraceTypeQuery1 becomes channel 0.
	return WorldLineTraceByChannel(WorldFromContextObject(WorldContextObject), OutHit, Start, End,
		TraceTypeToCollisionChannel(TraceChannel), Params);
}
