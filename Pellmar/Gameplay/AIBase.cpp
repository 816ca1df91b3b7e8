#include "Gameplay/AIBase.h"

#include "Collision/WorldCollision.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "TimerManager.h"

namespace
{
const FVector ParkedLocation(0.0, 0.0, -3000.0);

// Damage amounts are signals: the player's attack, and the spawner's kill point behind the player.
constexpr float PlayerAttackDamage = 10.f;
constexpr float KillPointDamage = 3517.f;
// What an enemy or a wall does to the player it touches.
constexpr float ContactDamage = 10.f;

constexpr float StepTimerRate = 0.01f;
// An enemy that completes a step here has got 100 units past the player's line.
constexpr double ComboBreakY = 100.0;
constexpr double EndOfBridgeY = 1000.0;

// The probe looks half a step ahead, above the member's feet.
constexpr double ProbeHeight = 50.0;
constexpr double ProbeReach = 50.0;
}

AAIBase::AAIBase()
	: DistanceMove(-100.0, 0.0, 0.0)
	, Speed(500.f)
	, EnemyType(EMaskType::None)
	, EnemyTypeAction(EEnemyType::Enemy)
	, ScoreValue(100.f)
	, PerfectScoreValue(200.f)
	, MissedScoreValue(-150.f)
	, bIsReallySpawn(false)
{
	// Members move on their own timers.
	PrimaryActorTick.bCanEverTick = false;

	SceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
	SetRootComponent(SceneComponent);

	MeshComponent = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("MeshComponent"));
	MeshComponent->AttachDuringConstruction(SceneComponent);

	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMeshComponent"));
	StaticMeshComponent->AttachDuringConstruction(SceneComponent);
}

AAIBase::~AAIBase() = default;

void AAIBase::BeginPlay()
{
	Super::BeginPlay();
	// Walls do not follow the beat. A member without a game manager now is never bound.
	if (GameManagerRef && EnemyTypeAction != EEnemyType::Wall)
	{
		GameManagerRef->OnHeartBeat.AddDynamic(this, &AAIBase::OnRhythmAction);
	}
}

void AAIBase::ActorFrameUpdate(float DeltaSeconds)
{
	Super::ActorFrameUpdate(DeltaSeconds);
}

void AAIBase::DeathEnemy()
{
	Park();
}

EEnemyType AAIBase::GetEnemyActionType() const
{
	return EnemyTypeAction;
}

bool AAIBase::GetReallySpawn() const
{
	return bIsReallySpawn;
}

void AAIBase::SetEnemyActionType(EEnemyType NewType)
{
	EnemyTypeAction = NewType;
}

void AAIBase::SetReallySpawn(bool bNewValue)
{
	bIsReallySpawn = bNewValue;
}

EMaskType AAIBase::GetEnemyType_Implementation() const
{
	return EnemyType;
}

void AAIBase::SetMaskType_Implementation(EMaskType NewType)
{
	EnemyType = NewType;
}

void AAIBase::PlayAnim_Implementation(bool bIsHitAnim)
{
}

void AAIBase::SpawnParticleFX_Implementation(UParticleSystem* ParticleToSpawn)
{
}

void AAIBase::SpawnNiagaraFX_Implementation(UNiagaraSystem* NiagaraToSpawn)
{
}

void AAIBase::SpawnKillSoundFX_Implementation()
{
}

void AAIBase::OnRhythmAction(float BeatInterval)
{
	if (bIsReallySpawn && EnemyTypeAction != EEnemyType::Wall)
	{
		MoveOnRhythm();
	}
}

void AAIBase::MoveOnRhythm()
{
	TargetLocation = GetActorLocation() + DistanceMove;
	if (EnemyTypeAction == EEnemyType::Enemy)
	{
		PlayAnim(false);
	}
	// Replaces a step still running; the first call comes one rate from now.
	ActorTimerManagerAccessor().SetTimer(MoveTimerHandle, this, &AAIBase::TickMoveOnRhythm, StepTimerRate, true);
}

void AAIBase::TickMoveOnRhythm()
{
	// A parked member's timer runs on and does nothing until the member is back in play.
	if (!bIsReallySpawn)
	{
		return;
	}
	// The frame's delta, not the timer's rate: two calls in one frame move twice as far.
	const float DeltaSeconds = ActorWorldAccessor()->WorldFrameDeltaSeconds;
	SetActorLocation(FMath::VInterpTo_Constant(GetActorLocation(), TargetLocation, DeltaSeconds, Speed));

	if (bIsReallySpawn)
	{
		if (AActor* Player = IsHitByPlayer())
		{
			if (EnemyTypeAction == EEnemyType::Heart)
			{
				IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(Player);
				Park();
			}
			else
			{
				// Again on every call that finds the player; the member goes on.
				UGameplayStatics::ApplyDamage(Player, ContactDamage, nullptr, this, nullptr);
			}
		}
	}

	// A step ends exactly on its target, so this is the call that completes a step to Y = 100.
	if (GetActorLocation().Y == ComboBreakY && EnemyTypeAction == EEnemyType::Enemy && GameManagerRef)
	{
		GameManagerRef->ResetMultiplicator();
	}

	if (GetActorLocation() == TargetLocation)
	{
		SetActorLocation(TargetLocation);
		ActorTimerManagerAccessor().ClearTimer(MoveTimerHandle);
		// Walls do not wait for a beat.
		if (EnemyTypeAction == EEnemyType::Wall)
		{
			MoveOnRhythm();
		}
		if (GetActorLocation().Y >= EndOfBridgeY)
		{
			Park();
		}
	}
}

AActor* AAIBase::IsHitByPlayer()
{
	const FVector Location = GetActorLocation();
	const FVector Start(Location.X, Location.Y, Location.Z + ProbeHeight);
	const FVector End(Location.X, Location.Y + ProbeReach, Location.Z + ProbeHeight);
	FHitResult Hit;
	UKismetSystemLibrary::LineTraceSingle(this, Start, End, CollisionChannelToTraceType(ECC_Pawn), false, TArray<AActor*>(),
		EDrawDebugTrace::None, Hit, true);
	AActor* HitActor = HitResultActor(Hit);
	if (Cast<APawn>(HitActor) && !Cast<AAIBase>(HitActor))
	{
		return HitActor;
	}
	return nullptr;
}

float AAIBase::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	AActor* DamageCauser)
{
	// Tells the attacker whether it hit an enemy (false) or a wall (true); hearts say nothing.
	if (DamageCauser && ClassImplementsInterface(DamageCauser->GetClass(), UInterfaceInteractionPlayerEnemy::StaticClass()))
	{
		if (EnemyTypeAction == EEnemyType::Enemy)
		{
			IInterfaceInteractionPlayerEnemy::Execute_OnHitFeedback(DamageCauser, false);
		}
		else if (EnemyTypeAction == EEnemyType::Wall)
		{
			IInterfaceInteractionPlayerEnemy::Execute_OnHitFeedback(DamageCauser, true);
		}
	}

	if (EnemyTypeAction == EEnemyType::Enemy)
	{
		// Any hit ends an enemy's collision; only the player's attack kills it, and content parks it
		// once the kill has played out.
		SetActorEnableCollision(false);
		if (DamageAmount == PlayerAttackDamage)
		{
			PlayAnim(true);
			SpawnKillSoundFX();
		}
	}
	else if ((EnemyTypeAction == EEnemyType::Wall || EnemyTypeAction == EEnemyType::Heart) && DamageAmount == KillPointDamage)
	{
		Park();
	}

	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

void AAIBase::Park()
{
	SetActorLocation(ParkedLocation);
	bIsReallySpawn = false;
}
