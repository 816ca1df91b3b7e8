/*
 * Subscribes to the two biome delegates of a bridge and appends each broadcast to its own array,
 * so order and repeats are kept. Nothing arrives before Listen is called.
 */
#include "BridgeBiomeListener.h"

void UBridgeBiomeListener::Listen(AMoveBridge& Bridge)
{
	Bridge.OnBiomeChange.AddDynamic(this, &UBridgeBiomeListener::OnBiomeChange);
	Bridge.OnBiomeChangeSpawn.AddDynamic(this, &UBridgeBiomeListener::OnBiomeChangeSpawn);
}

void UBridgeBiomeListener::OnBiomeChange(EBridgeType NewBiome)
{
	BiomeNotices.Add(NewBiome);
}

void UBridgeBiomeListener::OnBiomeChangeSpawn(EBridgeType NewBiome)
{
	SpawnNotices.Add(NewBiome);
}
