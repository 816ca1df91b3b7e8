#include "Components/ArrowComponent.h"
#include "ContentBuilder.h"
#include "Engine/World.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "GameFramework/Actor.h"
#include "GameFramework/AutoPossessSubsystem.h"
#include "Gameplay/DynamicGameplayCamera.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/Players.h"
#include "Gameplay/SpawnerEnemy.h"
#include "Gameplay/WidgetInWorld.h"

namespace
{
using FActorList = TArray<TObjectPtr<AActor>>;

// The bridge's standard layout: 35 segments 100 apart, the front at Y = 1000 and the last at
// Y = -2400, so that each step sends the front segment to the far end, 100 behind the last.
constexpr int32 SegmentCount = 35;
constexpr double FrontSegmentY = 1000.0;
constexpr double SegmentSpacing = 100.0;

// Decor on both sides of the bridge, alternating, one piece per step from Y = 2900 back. Its front
// piece goes back 5950 when it passes 2900; with 61 pieces every piece is past 2900 again when its
// turn comes round, so the ring never falls out of order (it creeps 50 forward per round).
constexpr int32 DecorCount = 61;
constexpr double FrontDecorY = 2900.0;
constexpr double DecorSideX = 400.0;

// Arrivals come from 15 segments up the bridge, lane 0 first (the spawner's own place). Past the
// player, a line across the three lanes 200 further on, at the height of the pooled actors'
// bodies, clears what got by.
const FVector SpawnerLocation(100.0, -1500.0, 0.0);
const FVector KillPointLocation(300.0, 200.0, 50.0);

// The display stands on the right of the bridge beside the player, turned to face the camera,
// which looks up the bridge along yaw 270.
const FVector DisplayLocation(250.0, 0.0, 200.0);
const FRotator DisplayRotation(0.0, 90.0, 0.0);

// What the level places, resolved when content is mounted.
struct FInGameLevel
{
	UClass* GameManagerClass = nullptr;
	UClass* MoveBridgeClass = nullptr;
	UClass* SegmentClass = nullptr;
	UClass* DecorClass = nullptr;
	UClass* PlayerClass = nullptr;
	UClass* SpawnerClass = nullptr;
	UClass* DisplayClass = nullptr;
	UClass* CameraClass = nullptr;
	TContentProperty<FActorList> BridgeSegments;
	TContentProperty<FActorList> BridgeDecor;
	TContentProperty<TObjectPtr<AMoveBridge>> SpawnerBridge;
};

AActor* Place(UWorld& World, UClass* Class, const FTransform& Transform = FTransform::Identity)
{
	return World.SpawnActor(Class, &Transform);
}

AActor* Place(UWorld& World, UClass* Class, const FVector& Location)
{
	return Place(World, Class, FTransform(Location));
}

// The level's script ties the end of the run to the manager's way back to the menu.
void PlaceGameManager(UWorld& World, const FInGameLevel& Level)
{
	AGameManager* Manager = Cast<AGameManager>(Place(World, Level.GameManagerClass));
	Manager->OnEndGame.AddByName(Manager, "ReturnToMainMenu");
}

AMoveBridge* PlaceBridge(UWorld& World, const FInGameLevel& Level)
{
	AMoveBridge* Bridge = Cast<AMoveBridge>(Place(World, Level.MoveBridgeClass));
	FActorList Segments;
	for (int32 Index = 0; Index < SegmentCount; ++Index)
	{
		Segments.Add(Place(World, Level.SegmentClass, FVector(0.0, FrontSegmentY - SegmentSpacing * Index, 0.0)));
	}
	FActorList Decor;
	for (int32 Index = 0; Index < DecorCount; ++Index)
	{
		const double X = Index % 2 == 0 ? DecorSideX : -DecorSideX;
		Decor.Add(Place(World, Level.DecorClass, FVector(X, FrontDecorY - SegmentSpacing * Index, 0.0)));
	}
	Level.BridgeSegments.Set(Bridge, Segments);
	Level.BridgeDecor.Set(Bridge, Decor);
	return Bridge;
}

// The player's pawn takes its place at the middle lane as play begins; the first player controls it.
void PlacePlayer(UWorld& World, const FInGameLevel& Level)
{
	MarkPawnForPlayer(Cast<APawn>(Place(World, Level.PlayerClass)), 0);
}

// The spawner reaches the bridge through its own reference, which must name the level's one bridge.
void PlaceSpawner(UWorld& World, const FInGameLevel& Level, AMoveBridge* Bridge)
{
	AActor* Spawner = Place(World, Level.SpawnerClass, SpawnerLocation);
	Level.SpawnerBridge.Set(Spawner, Bridge);
	for (UActorComponent* Component : Spawner->GetComponents())
	{
		if (Component->GetFName() == FName("KillPoint"))
		{
			Cast<UArrowComponent>(Component)->SetWorldLocation(KillPointLocation);
		}
	}
}

void PlaceDisplay(UWorld& World, const FInGameLevel& Level)
{
	Place(World, Level.DisplayClass, FTransform(DisplayRotation, DisplayLocation));
}

// The camera moves to where it rests and frames the player once play begins.
void PlaceCamera(UWorld& World, const FInGameLevel& Level)
{
	Place(World, Level.CameraClass);
}
}

void MakeInGameMap(FContentBuilder& Content)
{
	FInGameLevel Level;
	Level.GameManagerClass = Content.FindClass(GamePaths::GameManager, AGameManager::StaticClass());
	Level.MoveBridgeClass = Content.FindClass(GamePaths::MoveBridge, AMoveBridge::StaticClass());
	Level.SegmentClass = Content.FindClass(GamePaths::BridgeSegment, AActor::StaticClass());
	Level.DecorClass = Content.FindClass(GamePaths::BridgeDecor, AActor::StaticClass());
	Level.PlayerClass = Content.FindClass(GamePaths::Player, APlayers::StaticClass());
	Level.SpawnerClass = Content.FindClass(GamePaths::Spawner, ASpawnerEnemy::StaticClass());
	Level.DisplayClass = Content.FindClass(GamePaths::WidgetInWorld, AWidgetInWorld::StaticClass());
	Level.CameraClass = Content.FindClass(GamePaths::GameplayCamera, ADynamicGameplayCamera::StaticClass());
	Level.BridgeSegments = Content.ContentProperty<FActorList>(Level.MoveBridgeClass, "StaticMeshes");
	Level.BridgeDecor = Content.ContentProperty<FActorList>(Level.MoveBridgeClass, "BackGroundDecorMeshes");
	Level.SpawnerBridge = Content.ContentProperty<TObjectPtr<AMoveBridge>>(Level.SpawnerClass, "MoveBridgeRef");
	Content.AddMap(GamePaths::InGameMap,
		[Level](UWorld* World)
		{
			PlaceGameManager(*World, Level);
			AMoveBridge* Bridge = PlaceBridge(*World, Level);
			PlacePlayer(*World, Level);
			PlaceSpawner(*World, Level, Bridge);
			PlaceDisplay(*World, Level);
			PlaceCamera(*World, Level);
		});
}
