/*
 * Static gameplay helpers for damage, spawning, actor lookup, level travel and 2D sound. Those
 * given a context object first resolve it to a world, and without one they do nothing or answer
 * null or an empty array. The work itself is then passed on to the actor, engine, audio device or
 * audio component concerned.
 */
#include "Kismet/GameplayStatics.h"

#include "Audio/AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectGlobals.h"

UGameplayStatics::UGameplayStatics() = default;

UGameplayStatics::UGameplayStatics(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float UGameplayStatics::ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator,
	AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass)
{
	// Only exactly zero is stopped here; a negative amount still reaches TakeDamage.
	if (!IsValid(DamagedActor) || BaseDamage == 0.f)
	{
		return 0.f;
	}
	// The damage event always carries a class: a null one is replaced by the base UDamageType.
	const TSubclassOf<UDamageType> ValidDamageTypeClass =
		DamageTypeClass ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
	return DamagedActor->TakeDamage(BaseDamage, FDamageEvent(ValidDamageTypeClass), EventInstigator, DamageCauser);
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
	// An invalid actor is not finished, but the same pointer is still returned, so the caller must
	// check it.
	if (IsValid(Actor))
	{
		Actor->FinishSpawning(SpawnTransform);
	}
	return Actor;
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
	const UWorld* World = WorldFromContextObject(WorldContextObject);
	if (!World || !ActorClass)
	{
		return nullptr;
	}
	// With several matches the first in the world's actor order wins; subclasses of ActorClass
	// match too.
	for (AActor* Actor : World->GetActors())
	{
		if (IsValid(Actor) && Actor->IsA(ActorClass))
		{
			return Actor;
		}
	}
	return nullptr;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
	TArray<AActor*>& OutActors)
{
	// Emptied before the checks, so an early return leaves no actors from a previous call.
	OutActors.Reset();
	const UWorld* World = WorldFromContextObject(WorldContextObject);
	if (!World || !ActorClass)
	{
		return;
	}
	for (AActor* Actor : World->GetActors())
	{
		if (IsValid(Actor) && Actor->IsA(ActorClass))
		{
			OutActors.Add(Actor);
		}
	}
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName)
{
	UWorld* World = WorldFromContextObject(WorldContextObject);
	if (World && GEngine)
	{
		GEngine->SetClientTravel(World, LevelName);
	}
}

void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier,
	float PitchMultiplier, float StartTime, USoundConcurrency* ConcurrencySettings, const AActor* OwningActor,
	bool bIsUISound)
{
	FAudioDevice* AudioDevice = AudioDeviceOf(WorldFromContextObject(WorldContextObject));
	if (!Sound || !AudioDevice)
	{
		return;
	}
	// Playing here means adding an entry to the device's record, marked as 2D; no component is
	// made, so there is nothing to stop later.
	AudioDevice->RecordPlayedSound(Sound, VolumeMultiplier, PitchMultiplier, StartTime, true, bIsUISound, OwningActor);
}

UAudioComponent* UGameplayStatics::SpawnSound2D(const UObject* WorldContextObject, USoundBase* Sound,
	float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundConcurrency* ConcurrencySettings,
	bool bPersistAcrossLevelTransition, bool bAutoDestroy)
{
	UWorld* World = WorldFromContextObject(WorldContextObject);
	if (!Sound || !World)
	{
		return nullptr;
	}
	// The world is the component's outer, not an actor.
	UAudioComponent* AudioComponent = NewObject<UAudioComponent>(World);
	AudioComponent->SetSound(Sound);
	AudioComponent->SetVolumeMultiplier(VolumeMultiplier);
	AudioComponent->SetPitchMultiplier(PitchMultiplier);
	// Sound, volume, pitch and these flags are set before Play, so playback starts with them in
	// place.
	AudioComponent->bAllowSpatialization = false;
	AudioComponent->SetUISound(true);
	AudioComponent->bAutoDestroy = bAutoDestroy;
	AudioComponent->Play(StartTime);
	return AudioComponent;
}
