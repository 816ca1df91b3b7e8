#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DamageType.generated.h"

// The kind of a damage event; damage applied without one uses this class itself.
UCLASS()
class ENGINE_API UDamageType : public UObject
{
	GENERATED_BODY()

public:
	UDamageType();
	explicit UDamageType(const FObjectInitializer& ObjectInitializer);
};
