#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BenchmarkTimerTarget.generated.h"

// The object a benchmark timer calls back; counts the calls so they are not optimised away.
UCLASS()
class UBenchmarkTimerTarget : public UObject
{
	GENERATED_BODY()

public:
	void OnTimer();

	int64 Calls = 0;
};
