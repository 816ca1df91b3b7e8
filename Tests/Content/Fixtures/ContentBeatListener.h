#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ContentBeatListener.generated.h"

class UWorld;

// Stands in for what follows the beat and the end of a run: records the game time of every beat
// and every end it hears.
UCLASS()
class UContentBeatListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnHeartBeat(float BeatInterval);

	UFUNCTION()
	void OnEndGame();

	const UWorld* World = nullptr;
	TArray<double> BeatTimes;
	TArray<double> EndTimes;
};
