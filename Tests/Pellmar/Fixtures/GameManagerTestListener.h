#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameManagerTestListener.generated.h"

class AGameManager;

// Stands in for the player, the spawner and the display: records what the game manager broadcasts.
UCLASS()
class UGameManagerTestListener : public UObject
{
	GENERATED_BODY()

public:
	// Binds every handler below to the manager's delegates, as the run's wiring does.
	void Listen(AGameManager& Manager);

	UFUNCTION()
	void OnPreHeartBeat(float BeatInterval);

	UFUNCTION()
	void OnHeartBeat(float BeatInterval);

	UFUNCTION()
	void OnScoreChanged(int32 NewScore);

	UFUNCTION()
	void OnMultiplicatorChanged(float NewMultiplicator);

	UFUNCTION()
	void OnSurviveTimeChanged(float NewSurviveTime);

	UFUNCTION()
	void OnEndGame();

	FString Label;
	// Beat broadcasts as "<Label> Pre" and "<Label> Beat", shared between listeners to show the order.
	TArray<FString>* SharedLog = nullptr;
	TArray<float> PreHeartBeats;
	// The number of development lines shown when each PreOnHeartBeat came.
	TArray<int32> MessagesAtPreHeartBeat;
	TArray<float> HeartBeats;
	TArray<int32> Scores;
	TArray<float> Multiplicators;
	TArray<float> SurviveTimes;
	int32 EndGames = 0;
};
