#include "Components/ArrowComponent.h"
#include "ContentBuilder.h"
#include "Engine/World.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Gameplay/AIBase.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/SpawnerEnemy.h"
#include "Kismet/GameplayStatics.h"

namespace
{
using FPool = TArray<TObjectPtr<AAIBase>>;

// The spawner stands where lane 0 (X +100) takes its arrivals, its first arrow being its root; the
// two other lanes lie 100 and 200 towards -X from there.
const FVector SecondLaneOffset(-100.0, 0.0, 0.0);
const FVector ThirdLaneOffset(-200.0, 0.0, 0.0);

// What the pool filling writes on the new members and on the spawner, checked when content is mounted.
struct FPoolScript
{
	TContentProperty<EMaskType> Colour;
	TContentProperty<EEnemyType> Kind;
	TContentProperty<TObjectPtr<AGameManager>> GameManager;
	// Enemies, walls and hearts, by kind.
	TContentProperty<FPool> Pools[3];
};

void PlaceArrow(FContentBuilder& Content, UClass* Spawner, FName Arrow, const FVector& Offset)
{
	Content.SetComponentDefaults<UArrowComponent>(Spawner, Arrow, [Offset](UArrowComponent& Component) { Component.SetRelativeLocation(Offset); });
}

// Each pool member as the spawner asks for it: made with its colour, its kind and the run's game
// manager before it begins play, then filed in its kind's pool.
void FillPools(FContentBuilder& Content, UClass* Spawner, UClass* Member)
{
	FPoolScript Script;
	Script.Colour = Content.ContentProperty<EMaskType>(Member, "EnemyType");
	Script.Kind = Content.ContentProperty<EEnemyType>(Member, "EnemyTypeAction");
	Script.GameManager = Content.ContentProperty<TObjectPtr<AGameManager>>(Member, "GameManagerRef");
	Script.Pools[0] = Content.ContentProperty<FPool>(Spawner, "Enemies");
	Script.Pools[1] = Content.ContentProperty<FPool>(Spawner, "Walls");
	Script.Pools[2] = Content.ContentProperty<FPool>(Spawner, "Hearts");
	Content.OverrideEvent<TSubclassOf<AAIBase>, FTransform, EMaskType, EEnemyType>(Spawner, "SpawnEnemy",
		[Script](UObject* Self, TSubclassOf<AAIBase> EnemyClass, FTransform SpawnTransform, EMaskType EnemyType,
			EEnemyType EnemyAction)
		{
			AActor* SpawnerActor = static_cast<AActor*>(Self);
			AAIBase* Spawned = SpawnerActor->ActorWorldAccessor()->SpawnActorDeferred<AAIBase>(EnemyClass, SpawnTransform);
			const int32 PoolIndex = static_cast<int32>(EnemyAction);
			if (!Spawned || PoolIndex < 0 || PoolIndex > 2)
			{
				return;
			}
			Script.Colour.Set(Spawned, EnemyType);
			Script.Kind.Set(Spawned, EnemyAction);
			Script.GameManager.Set(Spawned,
				Cast<AGameManager>(UGameplayStatics::GetActorOfClass(SpawnerActor, AGameManager::StaticClass())));
			UGameplayStatics::FinishSpawningActor(Spawned, SpawnTransform);
			if (FPool* Pool = Script.Pools[PoolIndex].ValuePtr(SpawnerActor))
			{
				Pool->Add(Spawned);
			}
		});
}
}

void MakeSpawnerClass(FContentBuilder& Content)
{
	UClass* Spawner = Content.NewClass(GamePaths::Spawner, ASpawnerEnemy::StaticClass());
	TArray<TSubclassOf<AAIBase>> Kinds;
	for (const TCHAR* Path : {GamePaths::Enemy, GamePaths::Wall, GamePaths::Heart})
	{
		Kinds.Add(Content.FindClass(Path, AAIBase::StaticClass()));
	}
	Content.SetDefault(Spawner, "EnemyTypes", Kinds);
	PlaceArrow(Content, Spawner, "SpawnPoint2", SecondLaneOffset);
	PlaceArrow(Content, Spawner, "SpawnPoint3", ThirdLaneOffset);
	FillPools(Content, Spawner, Content.FindClass(GamePaths::PooledBase, AAIBase::StaticClass()));
}
