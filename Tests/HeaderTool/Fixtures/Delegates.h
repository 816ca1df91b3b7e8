/*
 * Declares dynamic multicast delegates with zero to three parameters, plus one native delegate.
 */
#pragma once

#include "CoreMinimal.h"
#include "Delegates.generated.h"

class AAIBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnScoreChanged);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHealthChanged, float, NewHealth);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnBIomeChangeSpawn, TSubclassOf<AAIBase>, EnemyClass, int32, Count);
// The mock macro drops its variadic arguments, so `Fixtures::EColor` needs no declaration for this
// line to compile.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnMaskChanged, Fixtures::EColor, OldColor, const TArray<FName>&, Tags,
	UObject*, Instigator);

// Not dynamic: not reflected.
DECLARE_DELEGATE_OneParam(FNativeOnly, int32);
