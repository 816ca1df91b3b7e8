#pragma once

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Pawn.h"
#include "Gameplay/InterfaceInteractionPlayerEnemy.h"
#include "Gameplay/ObjectType.h"
#include "UObject/ObjectPtr.h"
#include "AIBase.generated.h"

class AController;
class AGameManager;
class UAnimMontage;
class UNiagaraSystem;
class UParticleSystem;
class USceneComponent;
class USkeletalMeshComponent;
class USoundBase;
class UStaticMeshComponent;

// A pooled actor that travels along the bridge towards the player: an enemy, a wall or a heart,
// as its kind says. The spawner activates it at a spawn point; enemies and hearts then step on
// every beat, walls move on without waiting. Each step probes ahead for the player, whom enemies
// and walls damage and hearts heal. A parked member waits below the bridge for its next turn.
UCLASS()
class PELLMAR_API AAIBase : public APawn, public IInterfaceInteractionPlayerEnemy
{
	GENERATED_BODY()

public:
	AAIBase();
	virtual ~AAIBase() override;

	// Parks the member; content calls it once a killed enemy has played out.
	UFUNCTION(BlueprintCallable)
	void DeathEnemy();

	UFUNCTION(BlueprintPure)
	EEnemyType GetEnemyActionType() const;

	UFUNCTION(BlueprintPure)
	bool GetReallySpawn() const;

	// The beat: an active enemy or heart takes one step.
	UFUNCTION(BlueprintCallable)
	void OnRhythmAction(float BeatInterval);

	// Content animates a step (false) or a hit (true).
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void PlayAnim(bool bIsHitAnim);

	UFUNCTION(BlueprintCallable)
	void SetEnemyActionType(EEnemyType NewType);

	// The colour of an enemy, given as it is activated.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void SetMaskType(EMaskType NewType);

	UFUNCTION(BlueprintCallable)
	void SetReallySpawn(bool bNewValue);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void SpawnKillSoundFX();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void SpawnNiagaraFX(UNiagaraSystem* NiagaraToSpawn);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void SpawnParticleFX(UParticleSystem* ParticleToSpawn);

	// The player's attack (10.0) kills an enemy; the spawner's kill point (3517.0) parks a wall or
	// a heart. Whoever caused it hears whether it hit an enemy or a wall.
	UFUNCTION(BlueprintCallable)
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
		AActor* DamageCauser) override;

	virtual void SetMaskType_Implementation(EMaskType NewType);
	virtual void PlayAnim_Implementation(bool bIsHitAnim);
	virtual void SpawnParticleFX_Implementation(UParticleSystem* ParticleToSpawn);
	virtual void SpawnNiagaraFX_Implementation(UNiagaraSystem* NiagaraToSpawn);
	virtual void SpawnKillSoundFX_Implementation();

	// The player pawn just ahead of the member, or none: a pawn that is another member hides
	// whatever stands behind it.
	UFUNCTION(BlueprintCallable)
	virtual AActor* IsHitByPlayer();

	// Starts one step of DistanceMove on the step timer.
	UFUNCTION(BlueprintCallable)
	virtual void MoveOnRhythm();

	virtual EMaskType GetEnemyType_Implementation() const override;

	// The step timer's call: moves, probes for the player, breaks the combo past the player's line
	// and ends the step on arrival.
	void TickMoveOnRhythm();

protected:
	virtual void BeginPlay() override;
	virtual void ActorFrameUpdate(float DeltaSeconds) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<USceneComponent> SceneComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<USkeletalMeshComponent> MeshComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UStaticMeshComponent> StaticMeshComponent;

	// One step; content points it along +Y, towards the player and past.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector DistanceMove;

	// Units per second while stepping.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Speed;

	// Where the current step ends; every step sets it before the step timer reads it.
	FVector TargetLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn))
	EMaskType EnemyType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn))
	EEnemyType EnemyTypeAction;

	// For content.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ScoreValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PerfectScoreValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MissedScoreValue;

	// Needed at begin play: only then does an enemy or heart bind to the beat.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn))
	TObjectPtr<AGameManager> GameManagerRef;

	// Set while the member is in play; a parked member is free for the spawner.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsReallySpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<USoundBase> SoundHitPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UNiagaraSystem> NiagaraHitPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UParticleSystem> ParticleHitPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<USoundBase>> SoundDeath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UNiagaraSystem> NiagaraDeath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UParticleSystem> ParticleDeath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UAnimMontage>> AnimHitMontages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UAnimMontage>> AnimMoveMontages;

	FTimerHandle MoveTimerHandle;

private:
	// Out of play: below the bridge with the active flag cleared, and nothing else touched.
	void Park();
};
