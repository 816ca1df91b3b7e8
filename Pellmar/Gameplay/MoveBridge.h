#pragma once

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"
#include "MoveBridge.generated.h"

class AGameManager;
class UStaticMesh;
class UStaticMeshComponent;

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

// Which of the bridge's four transition segments marks a change of biome.
enum class EBridgeTransitionMesh : uint8
{
	None,
	PlankNormal,
	NormalCity,
	CityCityOneWay,
	CityPlank,
};

// What a roll does to the bridge: the biome it takes and the segment that marks the border.
struct FBridgeTransition
{
	EBridgeType Biome = EBridgeType::None;
	EBridgeTransitionMesh Mesh = EBridgeTransitionMesh::None;
	// Each transition segment serves both directions; one of them is the mesh mirrored along Y.
	FVector Scale = FVector(1.0, 1.0, 1.0);
};

// The random rules of the biomes, kept apart from the bridge so that each draw's outcome can be
// checked without steering the generator.
namespace BridgeBiomeRules
{
	// The biome a roll of Draw brings, Normal to City_OneWay.
	PELLMAR_API EBridgeType RollBiome(int32 Draw);
	// The transition from Before when the roll brought Rolled (Normal to City_OneWay); a roll of
	// Before itself keeps the biome and has no transition segment.
	PELLMAR_API FBridgeTransition TransitionFor(EBridgeType Before, EBridgeType Rolled);
	// The entry of a Normal or Plank list of Count meshes (Count at least one) that Draw picks.
	PELLMAR_API int32 UniformMeshIndex(int32 Draw, int32 Count);
	// The entry 0, 1 or 2 of a City list that Draw picks, at 50, 30 and 20 percent.
	PELLMAR_API int32 CityMeshIndex(int32 Draw);
	// The full rotations until the next roll, 1 to 3, that Draw picks.
	PELLMAR_API int32 MaxLoopsFromDraw(int32 Draw);
}

// The level's scrolling bridge: two conveyors of actors, the segments and the decor, run towards
// the camera on their own timers and send their front actor back to the far end, while every few
// rotations the bridge rolls a new biome and announces it ahead of the segments that carry it.
UCLASS()
class PELLMAR_API AMoveBridge : public AActor
{
	GENERATED_BODY()

public:
	AMoveBridge();
	virtual ~AMoveBridge() override;

	// Binds the beat and starts both conveyors; the run's wiring calls it once.
	UFUNCTION(BlueprintCallable)
	void CustomBeginPlay();

	UFUNCTION(BlueprintCallable)
	EBridgeType GetBridgeType();

	UFUNCTION(BlueprintCallable)
	AGameManager* GetGameManager();

	UFUNCTION(BlueprintCallable)
	void SetGameManager(AGameManager* NewGameManager);

	// The bridge scrolls on its own timers; it listens to the beat without acting on it.
	UFUNCTION(BlueprintCallable)
	void OnRhythmAction(float BeatInterval);

protected:
	virtual void BeginPlay() override;
	virtual void ActorFrameUpdate(float DeltaSeconds) override;

	// Ends a segment step: the front segment's wrap-around, then the biome's course.
	UFUNCTION(BlueprintCallable)
	void ChangeBridgeMesh();

	UFUNCTION(BlueprintCallable)
	void MoveBridgeMeshes();

	UFUNCTION(BlueprintCallable)
	void MoveDecorBridgeMeshes();

	UFUNCTION(BlueprintCallable)
	void TickMoveBridge();

	UFUNCTION(BlueprintCallable)
	void TickDecorMoveBridge();

	TArray<FVector> NewBridgeLocations;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<FVector> NewDecorLocations;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	int32 LoopIndex;

	int32 LoopCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 MaxLoops;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bChangeBiome;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBridgeType BridgeType;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	EBridgeType NewBridgeType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AGameManager> GameManagerRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UStaticMesh> MeshPlankNormalStartRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UStaticMesh> MeshNormalCityStartRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UStaticMesh> MeshCityCityOneWayStartRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UStaticMesh> MeshCityPlankStartRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UStaticMesh>> MeshPlankRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UStaticMesh>> MeshNormalRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UStaticMesh>> MeshCityRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UStaticMesh>> MeshCityOneWayRef;

	// Segment actors in scroll order: entry 0 stands furthest forward and goes back next.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<AActor>> StaticMeshes;

	// Decor actors in scroll order, like the segments.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<AActor>> BackGroundDecorMeshes;

	// One decor mesh per biome, indexed by BridgeType.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UStaticMesh>> ForeGroundDecorMeshes;

	FTimerHandle BridgeTimerHandle;
	FTimerHandle DecorTimerHandle;

public:
	UPROPERTY(BlueprintAssignable)
	FOnBiomeChange OnBiomeChange;

	UPROPERTY(BlueprintAssignable)
	FOnBIomeChangeSpawn OnBiomeChangeSpawn;

private:
	// The biome's course after a wrap-around: notices, the recycled segment's mesh, the roll.
	void AdvanceBiomes();
	void ChooseSegmentMesh(UStaticMeshComponent& Mesh) const;
	void RollNewBiome(UStaticMeshComponent* HeadMesh);
	UStaticMesh* GetTransitionMesh(EBridgeTransitionMesh Which) const;
};
