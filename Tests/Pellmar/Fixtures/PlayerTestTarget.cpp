#include "PlayerTestTarget.h"

#include "Components/BoxComponent.h"
#include "UObject/Class.h"

APlayerTestTarget::APlayerTestTarget()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	// Wide enough across the lane for any off-centre hit the tests make, tall enough for the attack.
	Box->SetBoxExtent(FVector(30.0, 10.0, 100.0));
}

float APlayerTestTarget::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	AActor* DamageCauser)
{
	DamageAmounts.Add(DamageAmount);
	LastCauser = DamageCauser;
	if (SharedLog)
	{
		SharedLog->Add(FString::Printf(TEXT("Hit %g"), DamageAmount));
	}
	if (DamageCauser && ClassImplementsInterface(DamageCauser->GetClass(), UInterfaceInteractionPlayerEnemy::StaticClass()))
	{
		IInterfaceInteractionPlayerEnemy::Execute_OnHitFeedback(DamageCauser, bIsWall);
	}
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}
