/*
 * Creates a uniquely named world, starts play and spawns one bridge in it, then destroys the world
 * with the fixture. Tests lay segments into the bridge's StaticMeshes first and then advance the
 * world in fixed frames, by count or until a condition holds.
 */
#include "BridgeTestWorld.h"

#include "BridgeBareSegment.h"
#include "BridgeProbe.h"
#include "BridgeSegment.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Y of the last segment in the standard layout: 1000 - 100 * 34 = -2400.
constexpr double FarEndY = -2400.0;
}

FBridgeTestWorld::FBridgeTestWorld()
{
	static int32 NumWorlds = 0;
	World = UWorld::CreateWorld(FName(*FString::Printf("BridgeTestWorld%d", NumWorlds++)));
	// Play starts before the spawn, so the bridge enters a world that is already running.
	World->BeginPlay();
	Bridge = World->SpawnActor<ABridgeProbe>();
}

FBridgeTestWorld::~FBridgeTestWorld()
{
	World->DestroyWorld();
}

ABridgeSegment* FBridgeTestWorld::SpawnSegment(const FVector& Location) const
{
	const FTransform Transform(Location);
	return World->SpawnActor<ABridgeSegment>(ABridgeSegment::StaticClass(), &Transform);
}

AActor* FBridgeTestWorld::SpawnBareSegment(const FVector& Location) const
{
	const FTransform Transform(Location);
	return World->SpawnActor<ABridgeBareSegment>(ABridgeBareSegment::StaticClass(), &Transform);
}

void FBridgeTestWorld::LaySegments(int32 Count, double FrontY, double X, double Z) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Index 0 is the front: with FrontY 1000, index 2 stands at Y = 800.
		Bridge->StaticMeshes.Add(SpawnSegment(FVector(X, FrontY - SegmentSpacing * Index, Z)));
	}
}

void FBridgeTestWorld::LaySegmentsAtFarEnd(int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Bridge->StaticMeshes.Add(SpawnSegment(FVector(0.0, FarEndY, 0.0)));
	}
}

UStaticMesh* FBridgeTestWorld::NewMesh() const
{
	return NewObject<UStaticMesh>(World);
}

TArray<TObjectPtr<UStaticMesh>> FBridgeTestWorld::NewMeshes(int32 Count) const
{
	TArray<TObjectPtr<UStaticMesh>> Meshes;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Meshes.Add(NewMesh());
	}
	return Meshes;
}

void FBridgeTestWorld::StepFrames(int32 Count) const
{
	for (int32 Frame = 0; Frame < Count; ++Frame)
	{
		World->StepFrame(FrameSeconds);
	}
}

bool FBridgeTestWorld::StepFramesUntil(const std::function<bool()>& Done, int32 MaxFrames) const
{
	// Done is tested before each frame, so a condition that already holds steps none. The test
	// after the loop counts one met by the last frame.
	for (int32 Frame = 0; Frame < MaxFrames && !Done(); ++Frame)
	{
		World->StepFrame(FrameSeconds);
	}
	return Done();
}

bool FBridgeTestWorld::RunUntilFrontChanges(const TArray<TObjectPtr<AActor>>& Actors) const
{
	// Actors must not be empty, and must be the bridge's live array: a copy would never show a new
	// front.
	const AActor* Front = Actors[0];
	return StepFramesUntil([&Actors, Front]() { return Actors[0] != Front; }, MaxFramesPerStep);
}

bool FBridgeTestWorld::RunUntilSegmentTargetsChange() const
{
	// A copy, since a reference would compare the array with itself.
	const TArray<FVector> Targets = Bridge->NewBridgeLocations;
	return StepFramesUntil([this, &Targets]() { return Bridge->NewBridgeLocations != Targets; }, MaxFramesPerStep);
}

UStaticMesh* FBridgeTestWorld::MeshOf(const AActor* Segment)
{
	// The cast yields null for a bare segment, so pass only ABridgeSegment actors.
	return Cast<ABridgeSegment>(Segment)->Mesh->GetStaticMesh();
}

FVector FBridgeTestWorld::MeshScaleOf(const AActor* Segment)
{
	return Cast<ABridgeSegment>(Segment)->Mesh->GetComponentScale();
}
