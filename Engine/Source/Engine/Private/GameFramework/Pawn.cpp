/*
 * Defines how a pawn is constructed and passes damage on to AActor, which returns the amount
 * unchanged.
 */
#include "GameFramework/Pawn.h"

APawn::APawn() = default;

APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float APawn::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	AActor* DamageCauser)
{
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}
