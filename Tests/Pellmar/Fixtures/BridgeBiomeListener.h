#pragma once

#include "CoreMinimal.h"
#include "Gameplay/MoveBridge.h"
#include "UObject/Object.h"
#include "BridgeBiomeListener.generated.h"

// Stands in for the spawner, the player and the music: records the biome notices it receives.
UCLASS()
class UBridgeBiomeListener : public UObject
{
	GENERATED_BODY()

public:
	// Binds both notices of Bridge, as the run's wiring does.
	void Listen(AMoveBridge& Bridge);

	UFUNCTION()
	void OnBiomeChange(EBridgeType NewBiome);

	UFUNCTION()
	void OnBiomeChangeSpawn(EBridgeType NewBiome);

	TArray<EBridgeType> BiomeNotices;
	TArray<EBridgeType> SpawnNotices;
};
