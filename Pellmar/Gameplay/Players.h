#pragma once

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Pawn.h"
#include "Gameplay/GameplayDelegates.h"
#include "Gameplay/InterfaceInteractionPlayerEnemy.h"
#include "Gameplay/MoveBridge.h"
#include "InputActionValue.h"
#include "UObject/WeakObjectPtr.h"
#include "Players.generated.h"

class AController;
class AGameManager;
class UAnimMontage;
class UCapsuleComponent;
class UInputAction;
class UInputComponent;
class UMaterialInstanceConstant;
class UMaterialInstanceDynamic;
class USceneComponent;
class USkeletalMesh;
class USkeletalMeshComponent;
class USoundBase;

// The player of a run: stands on one of three lanes of the bridge, changes lane and mask on its
// two input actions, attacks straight ahead with each mask input and earns a bonus for inputs
// on the beat; enemies and walls that reach it cost a life, hearts give one back. It never ticks:
// it works in input handlers, beat and biome handlers and its own timers.
UCLASS()
class PELLMAR_API APlayers : public APawn, public IInterfaceInteractionPlayerEnemy
{
	GENERATED_BODY()

public:
	APlayers();
	virtual ~APlayers() override;

protected:
	virtual void BeginPlay() override;

public:
	// Ties the pawn to the manager's beat and, through the manager's spawner, to the bridge's biomes.
	UFUNCTION(BlueprintCallable)
	void BingDynamicGameManager(AGameManager* NewGameManagerRef);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	EMaskType GetCurrentMask() const;

	// The lane's stored position, or the origin when IndexPostion names no lane.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FVector GetCurrentPosition() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetIndexPosition() const;

	// Opens the on-beat window; the beat's interval is not used.
	UFUNCTION(BlueprintCallable)
	void HitTimeMove(float DeltaTime);

	// The mask input: chooses the colour, attacks, and earns the on-beat bonus.
	UFUNCTION(BlueprintCallable)
	void Mask(const FInputActionValue& InputActionValue);

	// The move input: a lane change by the sign of X, or to the middle lane for Y = +-1.
	UFUNCTION(BlueprintCallable)
	void Move(const FInputActionValue& InputActionValue);

	UFUNCTION(BlueprintCallable)
	void OnBiomeChangeHandler(EBridgeType NewBiome);

	UFUNCTION(BlueprintCallable)
	void PlayAnimMontages(UAnimMontage* MontageToPlay);

	// A 2D sound at Volume itself.
	UFUNCTION()
	void PlaySound(USoundBase* SoundToPlay, float Volume);

	UFUNCTION(BlueprintCallable)
	void ResetTimeForAction();

	UFUNCTION(BlueprintCallable)
	void ResetTimeMove();

	// Sets the colour alone: no meshes, sound or broadcast.
	UFUNCTION(BlueprintCallable)
	void SetCurrentMask(EMaskType NewMask);

	// Starts an invincibility of InvincibilityDuration; a running one is not extended.
	UFUNCTION(BlueprintCallable)
	void StartInvincibility();

	UFUNCTION(BlueprintCallable)
	void StopAnimMontages(UAnimMontage* MontageToStop);

	UFUNCTION(BlueprintCallable)
	void StopImmediatelyAnimMontages();

	UFUNCTION(BlueprintCallable)
	void StopInvincibility();

	// Every accepted damage costs one life, whatever its amount.
	UFUNCTION(BlueprintCallable)
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
		AActor* DamageCauser) override;

	// The attack: a short trace straight ahead that kills an actor of the mask's colour.
	UFUNCTION(BlueprintCallable)
	void TryFire(float DeltaTime);

	// The head shows the current mask, the body the one before.
	UFUNCTION(BlueprintCallable)
	void UpdateMeshesMask();

	// One step of the lane slide.
	UFUNCTION(BlueprintCallable)
	void UpdatePosition();

	virtual void BindPawnInputComponent(UInputComponent* PlayerInputComponent) override;

	virtual void IncrementLive_Implementation() override;
	// Scores a kill; whether the victim was a wall does not matter.
	virtual void OnHitFeedback_Implementation(bool EnemyType) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	USceneComponent* CustomRootSceneComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	UCapsuleComponent* CapsuleComponent = nullptr;

	// The body; montages play on its anim instance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	USkeletalMeshComponent* SkeletalMeshComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	USkeletalMeshComponent* MaskHeadMeshComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	USkeletalMeshComponent* MaskBodyMeshComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UInputAction* MoveAction = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UInputAction* MaskAction = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EMaskType CurrentMask = EMaskType::Red;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EMaskType LastMask = EMaskType::Red;

	// The lane the pawn stands on or slides to; content knows it by this name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 IndexPostion = 1;

	// Lane 0 at X +100, the middle lane at the origin, lane 2 at X -100.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FVector> Positions;

	// Lanes the biome blocks, one flag per lane.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<bool> bIsPositionOccupied;

	// Interpolation speed of the lane slide.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SmoothStep = 50.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBridgeType CurrentBiome = EBridgeType::Normal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsAlive = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Live = 3;

	// The perfect window is open.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bTimeMove = false;

	// The on-beat window is open.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bTimeForAction = false;

	// Seconds of the on-beat window and of the perfect window.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeMoveThreshold = 0.2f;

	// A hit is perfect within this fraction of half the attack's length from its middle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ThresholdPerfectTime = 0.16f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsInvincible = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float InvincibilityDuration = 2.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	AGameManager* GameManagerRef = nullptr;

	// Parent of the overlay shown while invincible.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TWeakObjectPtr<UMaterialInstanceConstant> InvincibleMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TWeakObjectPtr<UMaterialInstanceDynamic> MaterialInstanceDynamic;

	// One mask mesh per colour, indexed by EMaskType.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<USkeletalMesh*> MaskMeshes;

	FTimerHandle MoveTimerHandle;
	FTimerHandle InvincibilityTimerHandle;
	// Ends the on-beat window and the perfect window alike: setting either replaces the other.
	FTimerHandle BeatWindowTimerHandle;

	UPROPERTY(BlueprintAssignable)
	FOnPlayerDamage OnPlayerDamage;

	UPROPERTY(BlueprintAssignable)
	FOnMaskChange OnMaskChange;

	UPROPERTY(BlueprintAssignable)
	FOnLiveChange OnLiveChange;

	UPROPERTY(BlueprintAssignable)
	FOnPerfectTime OnPerfectTime;

	UPROPERTY(BlueprintAssignable)
	FOnNiceTime OnNiceTime;

	UPROPERTY(BlueprintAssignable)
	FOnMissTime OnMissTime;

	UPROPERTY(BlueprintAssignable)
	FOnMoveOnly OnMoveOnly;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UAnimMontage*> AnimAttackMontages;

	// Entry 0 for a move to a lower lane index, entry 1 for a move to a higher one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UAnimMontage*> AnimMoveMontages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CurrentAnimAttackIndex = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<USoundBase*> SoundMaskChange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<USoundBase*> SoundMove;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<USoundBase*> SoundHit;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<USoundBase*> SoundDeath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<USoundBase*> SoundHeal;

	// Volume of the pawn's own sounds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float VolumeMultiplier = 1.0f;

private:
	// Points of a lane change or a mask input inside the on-beat window, before the multiplier.
	static constexpr int32 PointsOnBeat = 5;

	// Puts the pawn at the origin facing the oncoming traffic.
	void PlaceAtStart();
	// Clears the slide's timer and sets it again.
	void RestartSlide();
	// Plays one entry of Sounds picked at random, at VolumeMultiplier.
	void PlayRandomSound(const TArray<USoundBase*>& Sounds);
	bool IsLaneBlocked(int32 Lane) const;
};
