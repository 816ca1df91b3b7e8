#pragma once

#include "CoreMinimal.h"
#include "Gameplay/SpawnerEnemy.h"
#include "SpawnerProbe.generated.h"

// The spawner with its inner state opened up, so that tests can lay out content and follow it.
UCLASS()
class ASpawnerProbe : public ASpawnerEnemy
{
	GENERATED_BODY()

public:
	using ASpawnerEnemy::SpawnPoint1;
	using ASpawnerEnemy::SpawnPoint2;
	using ASpawnerEnemy::SpawnPoint3;
	using ASpawnerEnemy::KillPoint;
	using ASpawnerEnemy::EnemyTypes;
	using ASpawnerEnemy::TimePassed;
	using ASpawnerEnemy::CurrentBiome;
	using ASpawnerEnemy::GameManagerRef;
	using ASpawnerEnemy::Enemies;
	using ASpawnerEnemy::Walls;
	using ASpawnerEnemy::Hearts;
	using ASpawnerEnemy::bIsSpawning;
	using ASpawnerEnemy::bCanSpawn1;
	using ASpawnerEnemy::bCanSpawn2;
	using ASpawnerEnemy::bCanSpawn3;
	using ASpawnerEnemy::MoveBridgeRef;
	using ASpawnerEnemy::bSpawnDebug;
	using ASpawnerEnemy::TempSpawnCount;
	using ASpawnerEnemy::CurrentSpawnCount;
};
