#pragma once

#include "CoreMinimal.h"
#include "Gameplay/ObjectType.h"
#include "UObject/Object.h"
#include "PlayerTestListener.generated.h"

class AGameManager;
class APlayers;

// Stands in for the display and content: records what the player and the game manager broadcast,
// each broadcast also as one line of a log so that tests can read their order.
UCLASS()
class UPlayerTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(APlayers& Player, AGameManager& Manager);

	UFUNCTION()
	void OnPlayerDamage(int32 RemainingLives);

	UFUNCTION()
	void OnMaskChange(EMaskType NewMask);

	UFUNCTION()
	void OnLiveChange(int32 NewLives);

	UFUNCTION()
	void OnPerfectTime();

	UFUNCTION()
	void OnNiceTime();

	UFUNCTION()
	void OnMissTime();

	UFUNCTION()
	void OnMoveOnly(FVector NewPosition);

	UFUNCTION()
	void OnScoreChanged(int32 NewScore);

	UFUNCTION()
	void OnMultiplicatorChanged(float NewMultiplicator);

	TArray<FString> Log;
	TArray<int32> DamagedLives;
	TArray<EMaskType> Masks;
	TArray<int32> Lives;
	TArray<FVector> MoveOnlyPositions;
	TArray<int32> Scores;
	TArray<float> Multiplicators;
	int32 Perfects = 0;
	int32 Nices = 0;
	int32 Misses = 0;
};
