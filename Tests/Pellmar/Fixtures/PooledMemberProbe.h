#pragma once

#include "CoreMinimal.h"
#include "Gameplay/AIBase.h"
#include "PooledMemberProbe.generated.h"

// A pooled actor with its inner state opened up, so that tests can set members up and follow them.
UCLASS()
class APooledMemberProbe : public AAIBase
{
	GENERATED_BODY()

public:
	using AAIBase::SceneComponent;
	using AAIBase::MeshComponent;
	using AAIBase::StaticMeshComponent;
	using AAIBase::DistanceMove;
	using AAIBase::Speed;
	using AAIBase::TargetLocation;
	using AAIBase::EnemyType;
	using AAIBase::EnemyTypeAction;
	using AAIBase::ScoreValue;
	using AAIBase::PerfectScoreValue;
	using AAIBase::MissedScoreValue;
	using AAIBase::GameManagerRef;
	using AAIBase::bIsReallySpawn;
	using AAIBase::SoundHitPlayer;
	using AAIBase::NiagaraHitPlayer;
	using AAIBase::ParticleHitPlayer;
	using AAIBase::SoundDeath;
	using AAIBase::NiagaraDeath;
	using AAIBase::ParticleDeath;
	using AAIBase::AnimHitMontages;
	using AAIBase::AnimMoveMontages;
	using AAIBase::MoveTimerHandle;

	// What the content overrides of the tests' member classes were asked to do, in order.
	TArray<FString> EventLog;
};
