#include "Gameplay/MoveBridge.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "TimerManager.h"

namespace
{
// How one conveyor runs: where its front actor jumps back, how far, and how fast the rest move.
struct FConveyorRules
{
	double JumpFromY;
	double JumpByY;
	float StepSpeed;
};

// The segment constants close the ring of 35 segments laid 100 apart from Y = 1000 to Y = -2400.
constexpr FConveyorRules SegmentRules{1000.0, -3400.0, 200.f};
constexpr FConveyorRules DecorRules{2900.0, -5950.0, 150.f};
// Fast enough for the jumping front actor to reach the far end in a single timer call.
constexpr float JumpSpeed = 20000000.f;
constexpr double StepY = 100.0;
constexpr float ConveyorRate = 0.01f;
// Not -2400: a segment that ends its step within one unit of the far end still counts as there.
constexpr double WrapAroundBelowY = -2399.0;

AActor* FrontOf(const TArray<TObjectPtr<AActor>>& Actors)
{
	return Actors.IsEmpty() ? nullptr : Actors[0].Get();
}

// Targets of a step in list order: the front actor jumps back once it reaches the near end, the
// others move one step forward. Empty entries get no target.
void AppendStepTargets(const TArray<TObjectPtr<AActor>>& Actors, TArray<FVector>& Targets, const FConveyorRules& Rules)
{
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		AActor* Actor = Actors[Index];
		if (!Actor)
		{
			continue;
		}
		const FVector Location = Actor->GetActorLocation();
		if (Index == 0 && Location.Y >= Rules.JumpFromY)
		{
			Targets.Add(FVector(Location.X, Location.Y + Rules.JumpByY, Location.Z));
			// Hidden while it crosses the bridge; the end of the step shows it again.
			Actor->SetActorHiddenInGame(true);
		}
		else
		{
			Targets.Add(FVector(Location.X, Location.Y + StepY, Location.Z));
		}
	}
}

// Moves every actor towards its target; returns how many stand exactly on it.
int32 MoveTowardsTargets(
	const TArray<TObjectPtr<AActor>>& Actors, const TArray<FVector>& Targets, float DeltaSeconds, const FConveyorRules& Rules)
{
	int32 NumArrived = 0;
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		AActor* Actor = Actors[Index];
		if (!Actor || Index >= Targets.Num())
		{
			continue;
		}
		const FVector Location = Actor->GetActorLocation();
		const float Speed = Index == 0 && Location.Y >= Rules.JumpFromY ? JumpSpeed : Rules.StepSpeed;
		Actor->SetActorLocation(FMath::VInterpTo_Constant(Location, Targets[Index], DeltaSeconds, Speed));
		if (Actor->GetActorLocation() == Targets[Index])
		{
			++NumArrived;
		}
	}
	return NumArrived;
}

void MoveFrontToTail(TArray<TObjectPtr<AActor>>& Actors)
{
	const TObjectPtr<AActor> Front = Actors[0];
	Actors.RemoveAt(0);
	Actors.Add(Front);
}

float FrameDeltaSeconds(const AActor& Actor)
{
	const UWorld* World = Actor.ActorWorldAccessor();
	return World ? World->WorldFrameDeltaSeconds : 0.f;
}
}

AMoveBridge::AMoveBridge()
	: LoopIndex(0)
	, LoopCount(0)
	, MaxLoops(2)
	, bChangeBiome(false)
	, BridgeType(EBridgeType::Normal)
	, NewBridgeType(EBridgeType::None)
{
	PrimaryActorTick.bCanEverTick = true;
}

AMoveBridge::~AMoveBridge() = default;

void AMoveBridge::BeginPlay()
{
	Super::BeginPlay();
	SetActorTickEnabled(false);
}

void AMoveBridge::ActorFrameUpdate(float DeltaSeconds)
{
	Super::ActorFrameUpdate(DeltaSeconds);
}

void AMoveBridge::CustomBeginPlay()
{
	if (GameManagerRef)
	{
		GameManagerRef->OnHeartBeat.AddDynamic(this, &AMoveBridge::OnRhythmAction);
	}
	MoveBridgeMeshes();
	MoveDecorBridgeMeshes();
}

EBridgeType AMoveBridge::GetBridgeType()
{
	return BridgeType;
}

AGameManager* AMoveBridge::GetGameManager()
{
	return GameManagerRef;
}

void AMoveBridge::SetGameManager(AGameManager* NewGameManager)
{
	GameManagerRef = NewGameManager;
}

void AMoveBridge::OnRhythmAction(float BeatInterval)
{
}

void AMoveBridge::MoveBridgeMeshes()
{
	FTimerManager& Timers = ActorTimerManagerAccessor();
	// Without a front segment there is nothing to scroll: the conveyor rests until the next start.
	if (!FrontOf(StaticMeshes))
	{
		Timers.ClearTimer(BridgeTimerHandle);
		return;
	}
	AppendStepTargets(StaticMeshes, NewBridgeLocations, SegmentRules);
	Timers.ClearTimer(BridgeTimerHandle);
	Timers.SetTimer(BridgeTimerHandle, this, &AMoveBridge::TickMoveBridge, ConveyorRate, true, 0.f);
}

void AMoveBridge::TickMoveBridge()
{
	const int32 NumArrived = MoveTowardsTargets(StaticMeshes, NewBridgeLocations, FrameDeltaSeconds(*this), SegmentRules);
	if (NumArrived >= StaticMeshes.Num())
	{
		ChangeBridgeMesh();
		MoveBridgeMeshes();
	}
}

void AMoveBridge::ChangeBridgeMesh()
{
	NewBridgeLocations.Empty();
	ActorTimerManagerAccessor().ClearTimer(BridgeTimerHandle);

	AActor* Front = FrontOf(StaticMeshes);
	if (!Front || Front->GetActorLocation().Y > WrapAroundBelowY)
	{
		return;
	}
	Front->SetActorHiddenInGame(false);
	MoveFrontToTail(StaticMeshes);
	AdvanceBiomes();
}

void AMoveBridge::MoveDecorBridgeMeshes()
{
	FTimerManager& Timers = ActorTimerManagerAccessor();
	if (!FrontOf(BackGroundDecorMeshes))
	{
		Timers.ClearTimer(DecorTimerHandle);
		return;
	}
	AppendStepTargets(BackGroundDecorMeshes, NewDecorLocations, DecorRules);
	Timers.ClearTimer(DecorTimerHandle);
	Timers.SetTimer(DecorTimerHandle, this, &AMoveBridge::TickDecorMoveBridge, ConveyorRate, true, 0.f);
}

void AMoveBridge::TickDecorMoveBridge()
{
	const int32 NumArrived =
		MoveTowardsTargets(BackGroundDecorMeshes, NewDecorLocations, FrameDeltaSeconds(*this), DecorRules);
	if (NumArrived < BackGroundDecorMeshes.Num())
	{
		return;
	}

	NewDecorLocations.Empty();
	if (AActor* Front = FrontOf(BackGroundDecorMeshes))
	{
		// Read at every step, so decor recycled after a roll looks like the new biome at once.
		const int32 BiomeIndex = static_cast<int32>(BridgeType);
		UStaticMeshComponent* Mesh = Cast<UStaticMeshComponent>(Front->GetComponentByClass(UStaticMeshComponent::StaticClass()));
		if (Mesh && ForeGroundDecorMeshes.IsValidIndex(BiomeIndex))
		{
			Mesh->SetStaticMesh(ForeGroundDecorMeshes[BiomeIndex]);
		}
		Front->SetActorHiddenInGame(false);
		MoveFrontToTail(BackGroundDecorMeshes);
	}
	ActorTimerManagerAccessor().ClearTimer(DecorTimerHandle);
	MoveDecorBridgeMeshes();
}
