#include "ContentBuilder.h"
#include "Engine/StaticMesh.h"
#include "GameContent.h"
#include "GameContentPaths.h"

#include <span>

namespace
{
// A segment is one step of the bridge long (100 along Y) and spans the three lanes at X -100, 0
// and +100 with room to spare; the transition segments have the same footprint.
const FVector SegmentExtent(150.0, 50.0, 10.0);

const TCHAR* const TransitionMeshes[] = {GamePaths::PlankNormalTransitionMesh, GamePaths::NormalCityTransitionMesh,
	GamePaths::CityCityOneWayTransitionMesh, GamePaths::CityPlankTransitionMesh};

struct FDecorMesh
{
	const TCHAR* Path;
	FVector Extent;
};

// Beside the bridge, one look per biome: trees, mooring posts, buildings, the narrow street's walls.
const FDecorMesh DecorMeshes[] = {
	{GamePaths::DecorMeshes[0], FVector(60.0, 60.0, 150.0)},
	{GamePaths::DecorMeshes[1], FVector(20.0, 20.0, 80.0)},
	{GamePaths::DecorMeshes[2], FVector(100.0, 50.0, 400.0)},
	{GamePaths::DecorMeshes[3], FVector(100.0, 50.0, 300.0)},
};

void MakeMesh(FContentBuilder& Content, const TCHAR* Path, const FVector& Extent)
{
	if (UStaticMesh* Mesh = Content.NewAsset<UStaticMesh>(Path))
	{
		Mesh->BoxExtent = Extent;
	}
}

void MakeSegmentMeshes(FContentBuilder& Content, std::span<const TCHAR* const> Paths)
{
	for (const TCHAR* Path : Paths)
	{
		MakeMesh(Content, Path, SegmentExtent);
	}
}
}

void MakeBridgeMeshes(FContentBuilder& Content)
{
	MakeSegmentMeshes(Content, GamePaths::NormalSegmentMeshes);
	MakeSegmentMeshes(Content, GamePaths::PlankSegmentMeshes);
	MakeSegmentMeshes(Content, GamePaths::CitySegmentMeshes);
	MakeSegmentMeshes(Content, GamePaths::CityOneWaySegmentMeshes);
	MakeSegmentMeshes(Content, TransitionMeshes);
	for (const FDecorMesh& Decor : DecorMeshes)
	{
		MakeMesh(Content, Decor.Path, Decor.Extent);
	}
}
