#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "TestTimerTarget.generated.h"

// An object whose method a timer calls.
UCLASS()
class UTestTimerTarget : public UObject
{
	GENERATED_BODY()

public:
	void OnTimer() { ++Calls; }

	int32 Calls = 0;
};
