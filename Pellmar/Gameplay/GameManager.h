#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Gameplay/GameplayDelegates.h"
#include "Gameplay/MoveBridge.h"
#include "MetasoundOutput.h"
#include "MetasoundOutputValueChanged.h"
#include "UObject/ObjectPtr.h"
#include "UObject/SoftObjectPtr.h"
#include "GameManager.generated.h"

class APlayers;
class ASpawnerEnemy;
class AWidgetInWorld;
class UAudioComponent;
class USceneComponent;
class USoundBase;
class UWorld;

// The hub of a run: plays the music and turns each change of its beat output into a beat, follows
// the bridge's biomes with the music's tracks, keeps score, multiplier and survive time, and starts
// and ends the run. It never ticks: everything happens in callbacks and timers.
UCLASS()
class PELLMAR_API AGameManager : public AActor
{
	GENERATED_BODY()

public:
	AGameManager();
	virtual ~AGameManager() override;

	virtual void BeginPlay() override;

	// Starts SoundToPlay from its beginning and watches its beat output, ending any earlier watch.
	UFUNCTION(BlueprintCallable)
	void StartPlaySound(USoundBase* SoundToPlay);

	// The watch callback: an integer output beats on every change, a string one when it reads "M" or "m".
	UFUNCTION(BlueprintCallable)
	void OnAudioValueChanged(FName OutputName, const FMetaSoundOutput& OutputValue);

	// Plays the transition one-shot and moves the music to track SoundId from its next beat.
	UFUNCTION(BlueprintCallable)
	void TransitionSound(int32 SoundId);

	UFUNCTION(BlueprintCallable)
	void OnBiomeChange(EBridgeType NewBiome);

	UFUNCTION(BlueprintCallable)
	void AddScore(int32 Points);

	UFUNCTION(BlueprintCallable)
	void AddMultiplicator(float Mult);

	UFUNCTION(BlueprintCallable)
	void ResetMultiplicator();

	// Plays SoundClass quietly; the second parameter is the pitch.
	UFUNCTION(BlueprintCallable)
	void PlaySound(USoundBase* SoundClass, float PitchVolume);

	UFUNCTION(BlueprintCallable)
	void TimeGame();

	UFUNCTION(BlueprintCallable)
	void TryStartGame();

	UFUNCTION(BlueprintCallable)
	void TryEndGame();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	USceneComponent* CustomRootSceneComponent = nullptr;

	// Plays the music; its beat output drives the run.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	UAudioComponent* AudioComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* MusicBase = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* TransitionSoundBase = nullptr;

	// For content; the beat comes from the music, not from these.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float InitialHeartBeatInterval = 0.4286f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MinHeartBeatInterval = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ASpawnerEnemy* SpawnerEnemyRef = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	APlayers* PlayerOneRef = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	AWidgetInWorld* WidgetInWorldRef = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	AMoveBridge* MoveBridgeRef = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSoftObjectPtr<UWorld> MainMenuLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Scoring = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Multiplicator = 1.0f;

	// Whole seconds survived.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SurviveTime = 0.0f;

	// For content; the player keeps its own.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsAlive = true;

	// Pitch of the next rising combo sound.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PitchCombo = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxPitchCombo = 1.8f;

	// The biome of the last notice: the music starts on the Normal track.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBridgeType LastBiome = EBridgeType::Normal;

	UPROPERTY(BlueprintAssignable)
	FPreOnHeartBeat PreOnHeartBeat;

	UPROPERTY(BlueprintAssignable)
	FOnHeartBeat OnHeartBeat;

	UPROPERTY(BlueprintAssignable)
	FOnHeartBeatIntervalChange OnHeartBeatIntervalChange;

	UPROPERTY(BlueprintAssignable)
	FOnSpawnersActivate OnSpawnersActivate;

	UPROPERTY(BlueprintAssignable)
	FOnScoreChanged OnScoreChanged;

	UPROPERTY(BlueprintAssignable)
	FOnMultiplicatorChanged OnMultiplicatorChanged;

	UPROPERTY(BlueprintAssignable)
	FOnSurviveTimeChanged OnSurviveTimeChanged;

	UPROPERTY(BlueprintAssignable)
	FOnEndGame OnEndGame;

	// A sound asset, despite its name: the rising combo sound.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<USoundBase> StartComboSoundClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<USoundBase> EndComboSoundClass;

	// Handed to the output subsystem with each watch of the music.
	FOnMetasoundOutputValueChanged OnMetaSoundOutputChanged;

	FTimerHandle TimeGameTimerHandle;

private:
	void BroadcastHeartBeat();
	void PlayInterfaceSound(USoundBase* Sound, float Volume, float Pitch);
};
