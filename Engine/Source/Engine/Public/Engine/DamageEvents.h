#pragma once

#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"
#include "Templates/SubclassOf.h"

// What a victim's TakeDamage learns about the damage besides its amount.
struct ENGINE_API FDamageEvent
{
	FDamageEvent() = default;
	explicit FDamageEvent(TSubclassOf<UDamageType> InDamageTypeClass)
		: DamageTypeClass(InDamageTypeClass)
	{
	}

	TSubclassOf<UDamageType> DamageTypeClass;
};
