#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ContentBeatListener.generated.h"

class UWorld;

// Stands in for what follows the beat: records the game time of every beat it hears.
UCLASS()
class UContentBeatListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnHeartBeat(float BeatInterval);

	const UWorld* World = nullptr;
	TArray<double> BeatTimes;
};
