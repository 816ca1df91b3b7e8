#pragma once

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "GameFramework/Actor.h"
#include "MoveBridge.generated.h"

// The biome of the bridge.
UENUM(BlueprintType)
enum class EBridgeType : uint8
{
	Normal,
	Plank,
	City,
	City_OneWay,
	None,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBiomeChange, EBridgeType, NewBiome);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBIomeChangeSpawn, EBridgeType, NewBiome);

// The level's scrolling bridge.
UCLASS()
class PELLMAR_API AMoveBridge : public AActor
{
	GENERATED_BODY()
};
