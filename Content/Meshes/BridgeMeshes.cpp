#include "ContentBuilder.h"
#include "Engine/StaticMesh.h"
#include "Engine/TerminalLook.h"
#include "GameContent.h"
#include "GameContentPaths.h"

#include <span>

namespace
{
// A segment is one step of the bridge long (100 along Y) and spans the three lanes at X -100, 0
// and +100 with room to spare; the transition segments have the same footprint.
const FVector SegmentExtent(150.0, 50.0, 10.0);

struct FMeshLook
{
	const TCHAR* Path;
	FTerminalLook Look;
};

// Each biome's floor by its pattern, its segments by their shade.
const FMeshLook NormalSegments[] = {
	{GamePaths::NormalSegmentMeshes[0], {".", FColor(150, 150, 150)}},
	{GamePaths::NormalSegmentMeshes[1], {".", FColor(120, 120, 120)}},
};
const FMeshLook PlankSegments[] = {
	{GamePaths::PlankSegmentMeshes[0], {"=", FColor(160, 110, 60)}},
	{GamePaths::PlankSegmentMeshes[1], {"=", FColor(130, 90, 50)}},
};
const FMeshLook CitySegments[] = {
	{GamePaths::CitySegmentMeshes[0], {":", FColor(110, 110, 140)}},
	{GamePaths::CitySegmentMeshes[1], {":", FColor(90, 90, 120)}},
	{GamePaths::CitySegmentMeshes[2], {":", FColor(140, 140, 170)}},
};
const FMeshLook CityOneWaySegments[] = {
	{GamePaths::CityOneWaySegmentMeshes[0], {"-", FColor(200, 120, 60)}},
	{GamePaths::CityOneWaySegmentMeshes[1], {"-", FColor(170, 100, 50)}},
	{GamePaths::CityOneWaySegmentMeshes[2], {"-", FColor(230, 140, 70)}},
};
// The border between two biomes stands out.
const FMeshLook TransitionSegments[] = {
	{GamePaths::PlankNormalTransitionMesh, {"+", FColor::Yellow}},
	{GamePaths::NormalCityTransitionMesh, {"+", FColor::Yellow}},
	{GamePaths::CityCityOneWayTransitionMesh, {"+", FColor::Yellow}},
	{GamePaths::CityPlankTransitionMesh, {"+", FColor::Yellow}},
};

struct FDecorMesh
{
	FMeshLook Mesh;
	FVector Extent;
};

// Beside the bridge, one look per biome: trees, mooring posts, buildings, the narrow street's walls.
const FDecorMesh DecorMeshes[] = {
	{{GamePaths::DecorMeshes[0], {"T", FColor::Green}}, FVector(60.0, 60.0, 150.0)},
	{{GamePaths::DecorMeshes[1], {"|", FColor(160, 110, 60)}}, FVector(20.0, 20.0, 80.0)},
	{{GamePaths::DecorMeshes[2], {"H", FColor(170, 170, 190)}}, FVector(100.0, 50.0, 400.0)},
	{{GamePaths::DecorMeshes[3], {"H", FColor(200, 120, 60)}}, FVector(100.0, 50.0, 300.0)},
};

void MakeMesh(FContentBuilder& Content, const FMeshLook& Mesh, const FVector& Extent)
{
	if (UStaticMesh* Asset = Content.NewAsset<UStaticMesh>(Mesh.Path))
	{
		Asset->BoxExtent = Extent;
		Asset->TerminalLook = Mesh.Look;
	}
}

void MakeSegmentMeshes(FContentBuilder& Content, std::span<const FMeshLook> Meshes)
{
	for (const FMeshLook& Mesh : Meshes)
	{
		MakeMesh(Content, Mesh, SegmentExtent);
	}
}
}

void MakeBridgeMeshes(FContentBuilder& Content)
{
	MakeSegmentMeshes(Content, NormalSegments);
	MakeSegmentMeshes(Content, PlankSegments);
	MakeSegmentMeshes(Content, CitySegments);
	MakeSegmentMeshes(Content, CityOneWaySegments);
	MakeSegmentMeshes(Content, TransitionSegments);
	for (const FDecorMesh& Decor : DecorMeshes)
	{
		MakeMesh(Content, Decor.Mesh, Decor.Extent);
	}
}
