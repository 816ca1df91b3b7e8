#pragma once

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/Actor.h"

#include "StaticsDamageRecorder.generated.h"

// Records every TakeDamage call and takes half of the damage, so callers can tell its result apart.
UCLASS()
class AStaticsDamageRecorder : public AActor
{
	GENERATED_BODY()

public:
	using Super::Super;

	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
		AActor* DamageCauser) override
	{
		++Calls;
		LastAmount = DamageAmount;
		LastDamageType = DamageEvent.DamageTypeClass;
		LastInstigator = EventInstigator;
		LastCauser = DamageCauser;
		return DamageAmount * 0.5f;
	}

	int32 Calls = 0;
	float LastAmount = 0.f;
	UClass* LastDamageType = nullptr;
	AController* LastInstigator = nullptr;
	AActor* LastCauser = nullptr;
};
