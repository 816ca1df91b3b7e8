/*
 * Supplies the out-of-line AAIBase members so the test program links. Most do nothing, while the
 * ones that return a value give the tests something to recognise.
 */
#include "AIBase.h"

// The functions the fixture game code declares and would define itself.

float AAIBase::TakeDamage(float DamageAmount, FDamageEvent const&, AController*, AActor*)
{
	return DamageAmount;
}

void AAIBase::SpawnEnemies(TSubclassOf<AAIBase>, const TMap<FName, int32>&, int32)
{
}

void AAIBase::Move(const FInputActionValue&)
{
}

void AAIBase::OnHit()
{
}

void AAIBase::Secret()
{
}

void AAIBase::PlayAnim_Implementation(bool)
{
}

EMaskType AAIBase::GetMask_Implementation() const
{
	// Not Red, the zero value, so a default-initialised result cannot pass for a real dispatch.
	return EMaskType::Yellow;
}

FVector AAIBase::PickTarget_Implementation(const FVector& From, float Range)
{
	return {From.X + Range, From.Y, From.Z};
}
