#pragma once

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "UObject/Object.h"
#include "BenchmarkListener.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FBenchmarkBeat, float, BeatInterval);

// A handler as cheap as a handler gets, so the benchmarks measure the call itself.
UCLASS()
class UBenchmarkListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnBeat(float BeatInterval);

	float Total = 0.f;
};
