/*
 * Builds the classes of the scrolling bridge: a segment piece, a decor piece and the bridge that
 * uses them. Both pieces share one recipe, a scene root with a mesh under it, while the bridge
 * class receives its mesh lists and single transition meshes as property defaults. Meshes are
 * looked up by path, not made here.
 */
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentBuilder.h"
#include "Engine/StaticMesh.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "GameFramework/Actor.h"
#include "Gameplay/MoveBridge.h"

#include <span>

namespace
{
using FMeshList = TArray<TObjectPtr<UStaticMesh>>;

// Adds one entry per path in the order given, whatever Find returns, so an index into the list
// matches the same index into Paths.
FMeshList FindMeshes(FContentBuilder& Content, std::span<const TCHAR* const> Paths)
{
	FMeshList Meshes;
	for (const TCHAR* Path : Paths)
	{
		Meshes.Add(Content.Find<UStaticMesh>(Path));
	}
	return Meshes;
}

// A piece the bridge moves: a root to place it by, and its mesh. The bridge and its decor are
// scenery: nothing collides with them, so the run's traces meet only pawns and pooled actors.
void MakeScrollingPiece(FContentBuilder& Content, const TCHAR* Path, const TCHAR* MeshPath)
{
	UClass* Piece = Content.NewClass(Path, AActor::StaticClass());
	UStaticMesh* Mesh = Content.Find<UStaticMesh>(MeshPath);
	Content.AddComponent<USceneComponent>(Piece, "DefaultSceneRoot");
	// The parent is given by name and has to match the root added just above. Mesh is captured by
	// value, so the callback does not depend on this function's locals still being alive.
	Content.AddComponent<UStaticMeshComponent>(Piece, "StaticMesh", "DefaultSceneRoot",
		[Mesh](UStaticMeshComponent& Component)
		{
			Component.SetStaticMesh(Mesh);
			Component.SetCollisionEnabled(ECollisionEnabled::NoCollision);
		});
}

void MakeMoveBridge(FContentBuilder& Content)
{
	const auto Mesh = [&Content](const TCHAR* Path) { return TObjectPtr<UStaticMesh>(Content.Find<UStaticMesh>(Path)); };
	UClass* Bridge = Content.NewClass(GamePaths::MoveBridge, AMoveBridge::StaticClass());
	// The property names are plain strings: renaming a property in AMoveBridge without changing it
	// here still compiles.
	Content.SetDefault(Bridge, "MeshNormalRef", FindMeshes(Content, GamePaths::NormalSegmentMeshes));
	Content.SetDefault(Bridge, "MeshPlankRef", FindMeshes(Content, GamePaths::PlankSegmentMeshes));
	Content.SetDefault(Bridge, "MeshCityRef", FindMeshes(Content, GamePaths::CitySegmentMeshes));
	Content.SetDefault(Bridge, "MeshCityOneWayRef", FindMeshes(Content, GamePaths::CityOneWaySegmentMeshes));
	Content.SetDefault(Bridge, "MeshPlankNormalStartRef", Mesh(GamePaths::PlankNormalTransitionMesh));
	Content.SetDefault(Bridge, "MeshNormalCityStartRef", Mesh(GamePaths::NormalCityTransitionMesh));
	Content.SetDefault(Bridge, "MeshCityCityOneWayStartRef", Mesh(GamePaths::CityCityOneWayTransitionMesh));
	Content.SetDefault(Bridge, "MeshCityPlankStartRef", Mesh(GamePaths::CityPlankTransitionMesh));
	Content.SetDefault(Bridge, "ForeGroundDecorMeshes", FindMeshes(Content, GamePaths::DecorMeshes));
}
}

void MakeBridgeClasses(FContentBuilder& Content)
{
	// Each piece takes the first mesh of its list as its default, so neither list may be empty.
	MakeScrollingPiece(Content, GamePaths::BridgeSegment, GamePaths::NormalSegmentMeshes[0]);
	MakeScrollingPiece(Content, GamePaths::BridgeDecor, GamePaths::DecorMeshes[0]);
	MakeMoveBridge(Content);
}
