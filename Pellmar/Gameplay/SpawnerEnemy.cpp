#include "Gameplay/SpawnerEnemy.h"

#include "Collision/WorldCollision.h"
#include "Components/ArrowComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "TimerManager.h"

namespace
{
constexpr int32 NumLanes = 3;
constexpr int32 PoolEnemies = 20;
constexpr int32 PoolWalls = 20;
constexpr int32 PoolHearts = 5;

// 100/32767, 3/32767 and 1/32767 in single precision.
constexpr float DrawToPercent = 0.0030518509f;
constexpr float DrawToThird = 0.000091555528f;
constexpr float DrawToUnit = 0.000030518509f;
constexpr float EnemyBelowPercent = 75.f;
constexpr float WallBelowPercent = 95.f;

// Per lane, the count a beat starts from, how fast it shrinks per second of game time (1/30 and
// 1/18 in single precision), and the final count, which once reached is never recomputed.
struct FLaneRamp
{
	float StartCount;
	float CountPerSecond;
	int32 FinalCount;
};
constexpr FLaneRamp LaneRamps[NumLanes] = {
	{9.f, 0.033333335f, 3},
	{8.f, 0.055555556f, 2},
	{9.f, 0.055555556f, 1},
};

const FTransform ParkedTransform(FQuat::Identity, FVector(0.0, 0.0, -3000.0), FVector(1.0, 1.0, 1.0));

constexpr float KillTraceRate = 0.1f;
constexpr float KillTraceFirstDelay = 3.0f;
const FVector KillTraceReach(200000.0, 0.0, 0.0);
constexpr float KillPointDamage = 3517.f;

AAIBase* FirstFreeMember(const TArray<TObjectPtr<AAIBase>>& Pool)
{
	for (AAIBase* Member : Pool)
	{
		if (Member && !Member->GetReallySpawn())
		{
			return Member;
		}
	}
	return nullptr;
}
}

namespace SpawnerDrawRules
{
EEnemyType KindFromDraw(int32 Draw)
{
	const float Percent = static_cast<float>(Draw) * DrawToPercent;
	if (Percent < EnemyBelowPercent)
	{
		return EEnemyType::Enemy;
	}
	return Percent < WallBelowPercent ? EEnemyType::Wall : EEnemyType::Heart;
}

int32 IndexOfThreeFromDraw(int32 Draw)
{
	return FMath::Min(FMath::TruncToInt32(static_cast<float>(Draw) * DrawToThird), 2);
}

int32 CoinFromDraw(int32 Draw)
{
	return FMath::Min(FMath::TruncToInt32(2.f * (static_cast<float>(Draw) * DrawToUnit)), 1);
}
}

ASpawnerEnemy::ASpawnerEnemy()
	: TimePassed(0.f)
	, CurrentBiome(EBridgeType::Normal)
	, bIsSpawning(false)
	, bCanSpawn1(true)
	, bCanSpawn2(true)
	, bCanSpawn3(true)
	, bSpawnDebug(false)
	, TempSpawnCount({6, 6, 6})
	, CurrentSpawnCount({0, 0, 0})
{
	PrimaryActorTick.bCanEverTick = true;

	SpawnPoint1 = CreateDefaultSubobject<UArrowComponent>(TEXT("SpawnPoint1"));
	SetRootComponent(SpawnPoint1);

	SpawnPoint2 = CreateDefaultSubobject<UArrowComponent>(TEXT("SpawnPoint2"));
	SpawnPoint2->AttachDuringConstruction(SpawnPoint1);

	SpawnPoint3 = CreateDefaultSubobject<UArrowComponent>(TEXT("SpawnPoint3"));
	SpawnPoint3->AttachDuringConstruction(SpawnPoint1);

	KillPoint = CreateDefaultSubobject<UArrowComponent>(TEXT("KillPoint"));
	KillPoint->AttachDuringConstruction(SpawnPoint1);
}

ASpawnerEnemy::~ASpawnerEnemy() = default;

void ASpawnerEnemy::BeginPlay()
{
	Super::BeginPlay();
	if (bSpawnDebug)
	{
		CustomBeginPlay();
	}
	PreSpawnEnemy();
}

void ASpawnerEnemy::ActorFrameUpdate(float DeltaSeconds)
{
	Super::ActorFrameUpdate(DeltaSeconds);
}

void ASpawnerEnemy::CustomBeginPlay()
{
	if (GameManagerRef)
	{
		GameManagerRef->OnHeartBeat.AddDynamic(this, &ASpawnerEnemy::OnRhythmAction);
		if (MoveBridgeRef)
		{
			MoveBridgeRef->SetGameManager(GameManagerRef);
			MoveBridgeRef->CustomBeginPlay();
			MoveBridgeRef->OnBiomeChangeSpawn.AddDynamic(this, &ASpawnerEnemy::OnBiomeChange);
		}
	}
	// The handle is not kept: the kill trace runs for as long as the spawner exists.
	FTimerHandle KillTimerHandle;
	ActorTimerManagerAccessor().SetTimer(
		KillTimerHandle, this, &ASpawnerEnemy::KillEnemyAtPoint, KillTraceRate, true, KillTraceFirstDelay);
}

AGameManager* ASpawnerEnemy::GetGameManagerRef() const
{
	return GameManagerRef;
}

AMoveBridge* ASpawnerEnemy::GetMoveBridgeRef() const
{
	return MoveBridgeRef;
}

void ASpawnerEnemy::SetGameManagerRef(AGameManager* NewRef)
{
	GameManagerRef = NewRef;
}

void ASpawnerEnemy::OnBiomeChange(EBridgeType NewBiome)
{
	CurrentBiome = NewBiome;
}

void ASpawnerEnemy::PreSpawnEnemy()
{
	struct FPoolRequest
	{
		int32 ClassIndex;
		int32 Count;
		EMaskType Colour;
		EEnemyType Kind;
	};
	constexpr FPoolRequest Requests[] = {
		{0, PoolEnemies, EMaskType::Red, EEnemyType::Enemy},
		{1, PoolWalls, EMaskType::Red, EEnemyType::Wall},
		{2, PoolHearts, EMaskType::None, EEnemyType::Heart},
	};
	for (const FPoolRequest& Request : Requests)
	{
		for (int32 Made = 0; Made < Request.Count; ++Made)
		{
			// Read again for each request: content may change the list while it makes members.
			// A kind without a class in the list gets no members.
			if (!EnemyTypes.IsValidIndex(Request.ClassIndex))
			{
				break;
			}
			SpawnEnemy(EnemyTypes[Request.ClassIndex], ParkedTransform, Request.Colour, Request.Kind);
		}
	}
}

void ASpawnerEnemy::SpawnEnemy_Implementation(
	TSubclassOf<AAIBase> EnemyClass, FTransform SpawnTransform, EMaskType EnemyType, EEnemyType EnemyAction)
{
}

void ASpawnerEnemy::OnRhythmAction(float BeatInterval)
{
	bIsSpawning = true;
	// Lanes that miss a counter of their own neither count nor come due.
	const int32 NumCountedLanes = FMath::Min(TempSpawnCount.Num(), CurrentSpawnCount.Num());
	for (int32 Lane = 0; Lane < NumCountedLanes; ++Lane)
	{
		++CurrentSpawnCount[Lane];
	}
	for (int32 Lane = 0; Lane < NumCountedLanes; ++Lane)
	{
		// Every due lane starts counting again, also one whose turn a lower lane took.
		if (CurrentSpawnCount[Lane] >= TempSpawnCount[Lane])
		{
			if (bIsSpawning)
			{
				SelectRandomEnemySpawn(false, Lane);
				bIsSpawning = false;
			}
			CurrentSpawnCount[Lane] = 0;
		}
	}
	RampSpawnCounts(static_cast<float>(ActorWorldAccessor()->WorldClockSeconds));
}

void ASpawnerEnemy::RampSpawnCounts(float GameSeconds)
{
	TimePassed = GameSeconds;
	for (int32 Lane = 0; Lane < NumLanes && Lane < TempSpawnCount.Num(); ++Lane)
	{
		const FLaneRamp& Ramp = LaneRamps[Lane];
		// Equality, not "at most": a count that jumped past its final value keeps falling.
		if (TempSpawnCount[Lane] != Ramp.FinalCount)
		{
			const float Shrink = TimePassed * Ramp.CountPerSecond;
			TempSpawnCount[Lane] = FMath::TruncToInt32(Ramp.StartCount - Shrink);
		}
	}
}

void ASpawnerEnemy::SelectRandomEnemySpawn(bool bRandomlySpawnLocation, int32 SpecificLocation)
{
	EEnemyType Kind = SpawnerDrawRules::KindFromDraw(FMath::Rand());
	const int32 ColourIndex = SpawnerDrawRules::IndexOfThreeFromDraw(FMath::Rand());
	const EMaskType Colour = static_cast<EMaskType>(ColourIndex);

	// Without the bridge there are no lanes to follow.
	if (!MoveBridgeRef)
	{
		SpawnPooledEnemy(FTransform::Identity, Colour, Kind);
		return;
	}

	// Plank and the one-way city choose the lane by the colour, before their own rules apply.
	const bool bLaneFromColour = CurrentBiome == EBridgeType::Plank || CurrentBiome == EBridgeType::City_OneWay;
	int32 Lane = SpecificLocation;
	if (bLaneFromColour)
	{
		Lane = ColourIndex;
	}
	else if (bRandomlySpawnLocation)
	{
		Lane = SpawnerDrawRules::IndexOfThreeFromDraw(FMath::Rand());
	}

	const UArrowComponent* SpawnArrow = nullptr;
	if (!PassLaneGate(Lane, Kind, SpawnArrow))
	{
		return;
	}
	if (CurrentBiome == EBridgeType::Plank)
	{
		// The planks carry only the outer lanes.
		const int32 OuterLane = SpawnerDrawRules::CoinFromDraw(FMath::Rand()) == 0 ? 0 : 2;
		if (!PassLaneGate(OuterLane, Kind, SpawnArrow))
		{
			return;
		}
	}
	if (CurrentBiome == EBridgeType::City_OneWay)
	{
		// The one way carries enemies only, down the middle.
		SpawnArrow = SpawnPoint2;
		Kind = EEnemyType::Enemy;
	}
	// An arrow that content cleared has nowhere to bring the member in: the gates have had their
	// say, and nothing comes.
	if (SpawnArrow)
	{
		SpawnPooledEnemy(SpawnArrow->GetComponentTransform(), Colour, Kind);
	}
}

bool ASpawnerEnemy::PassLaneGate(int32 Lane, EEnemyType Kind, const UArrowComponent*& OutArrow)
{
	bool* const Gates[NumLanes] = {&bCanSpawn1, &bCanSpawn2, &bCanSpawn3};
	const UArrowComponent* const Arrows[NumLanes] = {SpawnPoint1, SpawnPoint2, SpawnPoint3};
	if (Lane < 0 || Lane >= NumLanes)
	{
		OutArrow = SpawnPoint1;
		return true;
	}
	bool& bGateOpen = *Gates[Lane];
	if (!bGateOpen)
	{
		bGateOpen = true;
		return false;
	}
	OutArrow = Arrows[Lane];
	bGateOpen = Kind != EEnemyType::Wall;
	return true;
}

void ASpawnerEnemy::SpawnPooledEnemy(const FTransform& Transform, EMaskType Colour, EEnemyType Kind)
{
	switch (Kind)
	{
	case EEnemyType::Enemy:
		if (AAIBase* Member = FirstFreeMember(Enemies))
		{
			Member->SetActorTransform(Transform);
			Member->SetMaskType(Colour);
			Member->SetEnemyActionType(EEnemyType::Enemy);
			Member->SetActorEnableCollision(true);
			Member->SetReallySpawn(true);
		}
		break;
	case EEnemyType::Wall:
		if (AAIBase* Member = FirstFreeMember(Walls))
		{
			Member->SetActorTransform(Transform);
			Member->SetEnemyActionType(EEnemyType::Wall);
			Member->SetReallySpawn(true);
			// Walls move on their own from the moment they come in.
			Member->MoveOnRhythm();
		}
		break;
	case EEnemyType::Heart:
		if (AAIBase* Member = FirstFreeMember(Hearts))
		{
			Member->SetActorTransform(Transform);
			Member->SetEnemyActionType(EEnemyType::Heart);
			Member->SetReallySpawn(true);
		}
		break;
	}
}

void ASpawnerEnemy::KillEnemyAtPoint_Implementation()
{
	// Without the arrow that content cleared there is no line to clear.
	if (!KillPoint)
	{
		return;
	}
	// Along the world's -X whatever the arrow's rotation.
	const FVector Start = KillPoint->GetComponentLocation();
	const FVector End = Start - KillTraceReach;
	FHitResult Hit;
	UKismetSystemLibrary::LineTraceSingle(this, Start, End, CollisionChannelToTraceType(ECC_Pawn), false, TArray<AActor*>(),
		EDrawDebugTrace::ForDuration, Hit, true);
	// Only the first blocking hit counts: one member per tick, and anything else in front shields it.
	if (AAIBase* Member = Cast<AAIBase>(HitResultActor(Hit)))
	{
		UGameplayStatics::ApplyDamage(Member, KillPointDamage, nullptr, this, nullptr);
	}
}
