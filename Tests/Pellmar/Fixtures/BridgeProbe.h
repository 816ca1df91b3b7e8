/*
 * Lifts chosen members of AMoveBridge to public access and adds no state or behaviour of its own.
 * A using-declaration names the base member itself, so a value that a test writes here is the one
 * the bridge's own code reads, and a step called here acts on the same arrays and timers. The base
 * must keep these members at least protected, since a private one can't be lifted.
 */
#pragma once

#include "CoreMinimal.h"
#include "Gameplay/MoveBridge.h"
#include "BridgeProbe.generated.h"

// The bridge with its inner state opened up, so that tests can lay out content and follow it.
UCLASS()
class ABridgeProbe : public AMoveBridge
{
	GENERATED_BODY()

public:
	using AMoveBridge::ChangeBridgeMesh;
	using AMoveBridge::MoveBridgeMeshes;
	using AMoveBridge::MoveDecorBridgeMeshes;
	using AMoveBridge::TickMoveBridge;
	using AMoveBridge::TickDecorMoveBridge;

	using AMoveBridge::NewBridgeLocations;
	using AMoveBridge::NewDecorLocations;
	using AMoveBridge::LoopIndex;
	using AMoveBridge::LoopCount;
	using AMoveBridge::MaxLoops;
	using AMoveBridge::bChangeBiome;
	using AMoveBridge::BridgeType;
	using AMoveBridge::NewBridgeType;
	using AMoveBridge::MeshPlankNormalStartRef;
	using AMoveBridge::MeshNormalCityStartRef;
	using AMoveBridge::MeshCityCityOneWayStartRef;
	using AMoveBridge::MeshCityPlankStartRef;
	using AMoveBridge::MeshPlankRef;
	using AMoveBridge::MeshNormalRef;
	using AMoveBridge::MeshCityRef;
	using AMoveBridge::MeshCityOneWayRef;
	using AMoveBridge::StaticMeshes;
	using AMoveBridge::BackGroundDecorMeshes;
	using AMoveBridge::ForeGroundDecorMeshes;
	using AMoveBridge::BridgeTimerHandle;
	using AMoveBridge::DecorTimerHandle;
};
