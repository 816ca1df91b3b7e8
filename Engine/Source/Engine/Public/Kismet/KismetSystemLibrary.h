#pragma once

#include "Collision/WorldCollision.h"
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KismetSystemLibrary.generated.h"

class AActor;

// How a trace asks to be drawn. Nothing is drawn by the stand-in.
namespace EDrawDebugTrace
{
	enum Type : int
	{
		None,
		ForOneFrame,
		ForDuration,
		Persistent,
	};
}

// Engine calls that content scripts reach by world context.
UCLASS()
class ENGINE_API UKismetSystemLibrary : public UObject
{
	GENERATED_BODY()

public:
	UKismetSystemLibrary();
	explicit UKismetSystemLibrary(const FObjectInitializer& ObjectInitializer);

	// WorldLineTraceByChannel in the context object's world, on the channel of TraceChannel,
	// skipping ActorsToIgnore and, with bIgnoreSelf, the actor that is or owns the context object.
	// No world: no hit.
	static bool LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
		ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
		EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf,
		FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green,
		float DrawTime = 5.0f);
};
