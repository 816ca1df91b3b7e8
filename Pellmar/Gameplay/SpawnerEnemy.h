#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Gameplay/AIBase.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/ObjectType.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "SpawnerEnemy.generated.h"

class AGameManager;
class UArrowComponent;

// The random picks of a selection, kept apart from the spawner so that each draw's outcome can be
// checked without steering the generator. Every pick scales one draw of 0 to 32767 in single
// precision.
namespace SpawnerDrawRules
{
	// 75 % enemies, 20 % walls, 5 % hearts.
	PELLMAR_API EEnemyType KindFromDraw(int32 Draw);
	// 0, 1 or 2, each about a third of the time: a colour or a lane.
	PELLMAR_API int32 IndexOfThreeFromDraw(int32 Draw);
	// 0 or 1, half of the draws each.
	PELLMAR_API int32 CoinFromDraw(int32 Draw);
}

// Feeds the run from three pools of pooled actors made once at the start. It counts the beats of
// each of the three lanes and, when a lane is due, draws a kind and a colour and sends the first
// free member of that kind in at a spawn arrow; lanes come due more often as the run goes on, and
// the bridge's biome decides which lanes and kinds may come. A trace from the kill arrow sends back
// what has travelled past the player.
UCLASS()
class PELLMAR_API ASpawnerEnemy : public AActor
{
	GENERATED_BODY()

public:
	ASpawnerEnemy();
	virtual ~ASpawnerEnemy() override;

	// Binds the beat, starts the bridge and follows its biomes, and starts the kill trace.
	UFUNCTION(BlueprintCallable)
	void CustomBeginPlay();

	UFUNCTION(BlueprintPure)
	AGameManager* GetGameManagerRef() const;

	UFUNCTION(BlueprintPure)
	AMoveBridge* GetMoveBridgeRef() const;

	// Clears the first pooled actor that blocks the line from the kill arrow along -X.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void KillEnemyAtPoint();

	// The bridge's early notice: the spawn rules of NewBiome hold from the next selection on.
	UFUNCTION(BlueprintCallable)
	void OnBiomeChange(EBridgeType NewBiome);

	// One beat: the lanes count, the lowest due lane gets a selection, and the lanes speed up.
	UFUNCTION(BlueprintCallable)
	void OnRhythmAction(float BeatInterval);

	// Asks content for the 45 pool members, all parked.
	UFUNCTION(BlueprintCallable)
	void PreSpawnEnemy();

	// Draws a kind and a colour and activates a member at the lane's arrow, as the biome allows.
	UFUNCTION(BlueprintCallable)
	void SelectRandomEnemySpawn(bool bRandomlySpawnLocation, int32 SpecificLocation);

	UFUNCTION(BlueprintCallable)
	void SetGameManagerRef(AGameManager* NewRef);

	// Content makes one parked pool member of EnemyClass and files it in the pool of EnemyAction.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void SpawnEnemy(TSubclassOf<AAIBase> EnemyClass, FTransform SpawnTransform, EMaskType EnemyType, EEnemyType EnemyAction);

	// Sends the first free member of Kind's pool in at Transform; nothing when the pool has none free.
	void SpawnPooledEnemy(const FTransform& Transform, EMaskType Colour, EEnemyType Kind);

	virtual void KillEnemyAtPoint_Implementation();
	virtual void SpawnEnemy_Implementation(
		TSubclassOf<AAIBase> EnemyClass, FTransform SpawnTransform, EMaskType EnemyType, EEnemyType EnemyAction);

protected:
	virtual void BeginPlay() override;
	virtual void ActorFrameUpdate(float DeltaSeconds) override;

	// Lane 0's spawn arrow, and the root of the others.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UArrowComponent> SpawnPoint1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UArrowComponent> SpawnPoint2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UArrowComponent> SpawnPoint3;

	// Where the kill trace starts; it runs along the world's -X across the lanes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UArrowComponent> KillPoint;

	// The pool members' classes: enemy, wall, heart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TSubclassOf<AAIBase>> EnemyTypes;

	// The world's game time at the last beat, which sets the lanes' pace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimePassed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBridgeType CurrentBiome;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AGameManager> GameManagerRef;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<AAIBase>> Enemies;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<AAIBase>> Walls;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<AAIBase>> Hearts;

	// Set at the start of a beat until that beat's one selection is made.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsSpawning;

	// Lane gates: a wall closes its lane to the next selection, which opens it again instead.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCanSpawn1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCanSpawn2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCanSpawn3;

	// The level's bridge; the level instance sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AMoveBridge> MoveBridgeRef;

	// Starts without waiting for the game manager, for trying a level out.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bSpawnDebug;

	// Per lane, the beats between two selections.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> TempSpawnCount;

	// Per lane, the beats since the lane was last due.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> CurrentSpawnCount;

private:
	// The run's start hands itself to the spawner directly; the setter is content's.
	friend class AGameManager;

	// The lanes shorten their counts as game time passes, each until it holds its final value.
	void RampSpawnCounts(float GameSeconds);
	// Lane's gate and arrow. A closed gate opens and refuses this selection; an open one hands the
	// lane's arrow (null when content cleared it) to OutArrow and closes behind a wall. A lane
	// outside 0 to 2 has no gate and spawns at lane 0's arrow.
	bool PassLaneGate(int32 Lane, EEnemyType Kind, const UArrowComponent*& OutArrow);
};
