/*
 * Puts a box in the attack's way and counts the damage calls that reach it.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "PlayerTestObstacle.generated.h"

// Blocks the attack like a target but does not implement the interaction interface.
UCLASS()
class APlayerTestObstacle : public AActor
{
	GENERATED_BODY()

public:
	APlayerTestObstacle()
	{
		UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
		SetRootComponent(Box);
		// Extents are half sizes, so the box measures 60 by 20 by 200 units, the same as that of
		// APlayerTestTarget.
		Box->SetBoxExtent(FVector(30.0, 10.0, 100.0));
	}

	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
		AActor* DamageCauser) override
	{
		++DamageCalls;
		return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	}

	int32 DamageCalls = 0;
};
