#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include <functional>

class AActor;
class ABridgeProbe;
class ABridgeSegment;
class UStaticMesh;
class UWorld;

// A playing world that holds one bridge, as the in-game level does, and lays out its content.
class FBridgeTestWorld
{
public:
	static constexpr float FrameSeconds = 1.f / 60.f;
	// Segments of the standard layout: 35, from Y = 1000 at the front down to Y = -2400.
	static constexpr int32 StandardSegmentCount = 35;
	static constexpr double StandardFrontY = 1000.0;
	static constexpr double SegmentSpacing = 100.0;
	// Enough frames for any single step of the tests' layouts to end.
	static constexpr int32 MaxFramesPerStep = 200;

	FBridgeTestWorld();
	~FBridgeTestWorld();
	FBridgeTestWorld(const FBridgeTestWorld&) = delete;
	FBridgeTestWorld& operator=(const FBridgeTestWorld&) = delete;

	UWorld& GetWorld() const { return *World; }
	ABridgeProbe& GetBridge() const { return *Bridge; }

	ABridgeSegment* SpawnSegment(const FVector& Location) const;
	// A segment without a mesh component.
	AActor* SpawnBareSegment(const FVector& Location) const;
	// Appends Count segments to the bridge, SegmentSpacing apart from FrontY backwards, at X and Z.
	void LaySegments(int32 Count, double FrontY, double X = 0.0, double Z = 0.0) const;
	// Appends Count segments that all stand at the far end, so that every end of a step wraps around.
	void LaySegmentsAtFarEnd(int32 Count) const;
	UStaticMesh* NewMesh() const;
	TArray<TObjectPtr<UStaticMesh>> NewMeshes(int32 Count) const;

	void StepFrames(int32 Count) const;
	// Steps frames until Done holds, at most MaxFrames of them; returns whether it came to hold.
	bool StepFramesUntil(const std::function<bool()>& Done, int32 MaxFrames) const;
	// Runs until the front actor of Actors changes, which a step that ends with a wrap-around does.
	bool RunUntilFrontChanges(const TArray<TObjectPtr<AActor>>& Actors) const;
	// Runs until the next segment step starts: it starts from where the last one left the segments,
	// so its targets differ from the last.
	bool RunUntilSegmentTargetsChange() const;

	// The mesh shown by a segment of class ABridgeSegment.
	static UStaticMesh* MeshOf(const AActor* Segment);
	static FVector MeshScaleOf(const AActor* Segment);

private:
	UWorld* World = nullptr;
	ABridgeProbe* Bridge = nullptr;
};
