/*
 * Gives a pawn a blocking capsule as its root and logs the damage it takes. Amounts and causers
 * are appended together, so equal indices describe the same hit.
 */
#include "PooledTestPawn.h"

#include "Components/CapsuleComponent.h"

APooledTestPawn::APooledTestPawn()
{
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	SetRootComponent(Capsule);
	Capsule->SetCollisionObjectType(ECC_Pawn);
	// Blocks on every channel, so a trace can hit the capsule whichever channel it uses.
	Capsule->SetCollisionResponseToAllChannels(ECR_Block);
}

float APooledTestPawn::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	AActor* DamageCauser)
{
	DamageTaken.Add(DamageAmount);
	DamageCausers.Add(DamageCauser);
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}
