#include "Gameplay/Players.h"

#include "Components/SkeletalMeshComponent.h"
#include "Gameplay/GameManager.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TimerManager.h"

namespace
{
// A heal never goes above this, whatever the lives were at the start.
constexpr int32 MaxLives = 3;
}

float APlayers::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	AActor* DamageCauser)
{
	// Dead or invincible: the damage costs nothing, sends nothing and plays nothing.
	if (bIsAlive && !bIsInvincible)
	{
		--Live;
		OnPlayerDamage.BroadcastDynamicMulticast(Live);
		OnLiveChange.BroadcastDynamicMulticast(Live);
		if (GameManagerRef)
		{
			GameManagerRef->ResetMultiplicator();
		}
		PlayRandomSound(SoundHit);
		if (Live <= 0)
		{
			bIsAlive = false;
			PlayRandomSound(SoundDeath);
			if (GameManagerRef)
			{
				GameManagerRef->TryEndGame();
			}
		}
		StartInvincibility();
	}
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

void APlayers::StartInvincibility()
{
	if (!bIsAlive || bIsInvincible)
	{
		return;
	}
	bIsInvincible = true;
	if (SkeletalMeshComponent && MaterialInstanceDynamic.IsValid())
	{
		SkeletalMeshComponent->SetOverlayMaterial(MaterialInstanceDynamic.Get());
	}
	ActorTimerManagerAccessor().ClearTimer(InvincibilityTimerHandle);
	// A duration of zero or less sets no timer: the invincibility then lasts until it is stopped.
	ActorTimerManagerAccessor().SetTimer(
		InvincibilityTimerHandle, this, &APlayers::StopInvincibility, InvincibilityDuration, false);
}

void APlayers::StopInvincibility()
{
	bIsInvincible = false;
	if (SkeletalMeshComponent)
	{
		SkeletalMeshComponent->SetOverlayMaterial(nullptr);
	}
}

void APlayers::IncrementLive_Implementation()
{
	// No gate: a heal at full lives, or after the death, runs in full.
	Live = FMath::Clamp(Live + 1, 0, MaxLives);
	PlayRandomSound(SoundHeal);
	OnLiveChange.BroadcastDynamicMulticast(Live);
}
