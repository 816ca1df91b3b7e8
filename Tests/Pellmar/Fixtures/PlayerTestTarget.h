#pragma once

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/Actor.h"
#include "Gameplay/InterfaceInteractionPlayerEnemy.h"
#include "PlayerTestTarget.generated.h"

class UBoxComponent;

// Stands in for a pooled enemy or wall in front of the player: a box that blocks the attack, a
// colour, and a damage entry that reports the hit back to a causer of the interaction interface
// as a member does, recording what the causer's counters were while it did.
UCLASS()
class APlayerTestTarget : public AActor, public IInterfaceInteractionPlayerEnemy
{
	GENERATED_BODY()

public:
	APlayerTestTarget();

	virtual EMaskType GetEnemyType_Implementation() const override { return EnemyType; }
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
		AActor* DamageCauser) override;

	UPROPERTY()
	UBoxComponent* Box = nullptr;

	EMaskType EnemyType = EMaskType::Red;
	// Reported as the feedback's flag: true for a wall.
	bool bIsWall = false;

	TArray<float> DamageAmounts;
	AActor* LastCauser = nullptr;
	// Appended to when the damage arrives, to show where it falls among the player's broadcasts.
	TArray<FString>* SharedLog = nullptr;
};
