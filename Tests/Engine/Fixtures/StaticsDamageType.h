#pragma once

#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"

#include "StaticsDamageType.generated.h"

// A damage type of the game's own, to tell from the default one.
UCLASS()
class UStaticsDamageType : public UDamageType
{
	GENERATED_BODY()

public:
	using Super::Super;
};
