#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "GameplayStatics.generated.h"

class AActor;
class AController;
class UAudioComponent;
class UDamageType;
class USoundBase;
class USoundConcurrency;

// Engine calls that gameplay code reaches by world context.
UCLASS()
class ENGINE_API UGameplayStatics : public UObject
{
	GENERATED_BODY()

public:
	UGameplayStatics();
	explicit UGameplayStatics(const FObjectInitializer& ObjectInitializer);

	// Runs DamagedActor's TakeDamage before returning and gives back what it returns. No damage
	// type means UDamageType itself. A null or destroyed victim, or zero damage: nothing, 0.
	static float ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser,
		TSubclassOf<UDamageType> DamageTypeClass);

	// AActor::FinishSpawning for an actor spawned deferred; answers the actor. Null: nothing.
	static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);

	// The first actor in spawn order that is of ActorClass or a subclass; null for a null class.
	static AActor* GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass);
	// Every such actor, in spawn order; OutActors is emptied first.
	static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
		TArray<AActor*>& OutActors);

	// Leaves the level the context object plays in for the map registered at LevelName
	// ("/Game/Maps/MainMenu"). The change comes once the frame under way is over: everything in
	// the old level goes on as usual until then. A later call in the same frame wins. No world:
	// nothing. A map that is not registered is reported by the engine loop, and the level plays on.
	static void OpenLevel(const UObject* WorldContextObject, FName LevelName);

	// A 2D sound that plays to its end on its own. Only its start is recorded: nothing can reach it
	// once started. A null sound or no world: nothing. Concurrency is not modelled.
	static void PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier = 1.f,
		float PitchMultiplier = 1.f, float StartTime = 0.f, USoundConcurrency* ConcurrencySettings = nullptr,
		const AActor* OwningActor = nullptr, bool bIsUISound = true);
	// A playing 2D user-interface sound on a new audio component made inside the world (it has no
	// owner). Null for a null sound or no world. Each world is one level, so nothing outlives a
	// level change: bPersistAcrossLevelTransition is not modelled.
	static UAudioComponent* SpawnSound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier = 1.f,
		float PitchMultiplier = 1.f, float StartTime = 0.f, USoundConcurrency* ConcurrencySettings = nullptr,
		bool bPersistAcrossLevelTransition = false, bool bAutoDestroy = true);
};
