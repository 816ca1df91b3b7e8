/*
 * Declares a damage interface with one event, whose default implementation hands the amount back
 * unchanged.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "Damageable.generated.h"

UINTERFACE()
class UDamageable : public UInterface
{
	GENERATED_BODY()
};

class IDamageable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent)
	int32 ApplyHit(int32 Amount, const FString& Source);

	virtual int32 ApplyHit_Implementation(int32 Amount, const FString& Source) { return Amount; }
};
