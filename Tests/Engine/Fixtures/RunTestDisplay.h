#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"

#include "RunTestDisplay.generated.h"

class UShownTestComponent;
class UShownTestSprite;

// A small run on timers, shown as the game's display shows one. Every 0.4 s the score grows by
// rand() % 10; every second the time text counts on; every second second a life goes, and with the
// last one the level opens MenuMap. AddPoints raises the score by its points and the multiplier
// by 0.25.
UCLASS()
class ARunTestDisplay : public AActor
{
	GENERATED_BODY()

public:
	ARunTestDisplay();

	virtual void BeginPlay() override;

	void AddPoints(int32 Points);

	FName MenuMap;
	UShownTestSprite* HeldSprite = nullptr;
	UShownTestSprite* LostSprite = nullptr;

private:
	void OnScoreTimer();
	void OnSecondTimer();
	void ShowScore();
	void ShowLives();

	UShownTestComponent* TimeText = nullptr;
	UShownTestComponent* ScoreText = nullptr;
	UShownTestComponent* MultiplierText = nullptr;
	TArray<UShownTestComponent*> Hearts;
	FTimerHandle ScoreTimer;
	FTimerHandle SecondTimer;
	int32 Score = 0;
	float Multiplier = 1.f;
	int32 Seconds = 0;
	int32 Lives = 3;
};
