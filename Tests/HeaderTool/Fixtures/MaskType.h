#pragma once

#include "CoreMinimal.h"
#include "MaskType.generated.h"

// Colours a mask can take.
UENUM(BlueprintType)
enum class EMaskType : uint8
{
	Red UMETA(DisplayName = "Red mask"),
	Yellow = 3,
	Blue = Yellow + 1 UMETA(Hidden),
	Green,
};

// Not reflected, so it must not be registered.
enum class EUnreflected : uint8 { A, B };

UENUM()
enum class EEnemyType : uint8 { Melee, Ranged };
