#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "UObject/ObjectPtr.h"
#include "PooledTestPawn.generated.h"

class UCapsuleComponent;

// A pawn that blocks the pooled actors' traces with a capsule, as the player's body does, and
// records the damage it takes. It does not implement the interaction interface.
UCLASS()
class APooledTestPawn : public APawn
{
	GENERATED_BODY()

public:
	APooledTestPawn();

	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
		AActor* DamageCauser) override;

	UPROPERTY()
	TObjectPtr<UCapsuleComponent> Capsule;

	TArray<float> DamageTaken;
	TArray<AActor*> DamageCausers;
};
