#include "BenchmarkBlocker.h"

#include "Collision/WorldCollision.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Kismet/KismetSystemLibrary.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
// One line trace across a field of 100 boxes, most of them off the line.
void BM_LineTraceAgainst100Boxes(benchmark::State& State)
{
	UWorld* World = UWorld::CreateWorld("TraceBenchmark");
	for (int32 Index = 0; Index < 100; ++Index)
	{
		const FTransform Placement(FRotator::ZeroRotator, FVector(Index * 50.0, (Index % 10) * 100.0, 0.0));
		World->SpawnActor<ABenchmarkBlocker>(ABenchmarkBlocker::StaticClass(), &Placement);
	}
	World->BeginPlay();
	FHitResult Hit;
	for (auto _ : State)
	{
		const bool bHit = WorldLineTraceByChannel(World, Hit, FVector(-100.0, 500.0, 0.0), FVector(6000.0, 500.0, 0.0), ECC_Pawn);
		benchmark::DoNotOptimize(bHit);
	}
	World->DestroyWorld();
}
BENCHMARK(BM_LineTraceAgainst100Boxes);

// The run's layout: 35 bridge segments 100 apart from Y 1000 to -2400, decor beside the bridge,
// 45 pooled members (20 on the lanes, the rest parked under the level) and the player's capsule at
// the origin.
class FRunLayout
{
public:
	FRunLayout()
	{
		World = UWorld::CreateWorld("RunLayoutBenchmark");
		SegmentMesh = MakeMesh(FVector(160.0, 50.0, 10.0));
		DecorMesh = MakeMesh(FVector(60.0, 60.0, 150.0));
		MemberMesh = MakeMesh(FVector(35.0, 35.0, 50.0));
		MemberBody = NewObject<USkeletalMesh>();
		MemberBody->BoxExtent = FVector(30.0, 30.0, 90.0);
		for (int32 Index = 0; Index < 35; ++Index)
		{
			SpawnMeshActor(SegmentMesh, FVector(0.0, 1000.0 - 100.0 * Index, -10.0));
		}
		for (int32 Index = 0; Index < 24; ++Index)
		{
			SpawnMeshActor(DecorMesh, FVector(Index % 2 == 0 ? 450.0 : -450.0, 1000.0 - 150.0 * (Index / 2), 150.0));
		}
		const double Lanes[] = {100.0, 0.0, -100.0};
		for (int32 Index = 0; Index < 45; ++Index)
		{
			const FVector Place = Index < 20 ? FVector(Lanes[Index % 3], -2300.0 + 160.0 * Index, 0.0) : FVector(0.0, 0.0, -3000.0);
			Members.Add(SpawnMember(Place));
		}
		APawn* Player = World->SpawnActor<APawn>();
		UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(Player);
		Player->SetRootComponent(Capsule);
		Capsule->SetCapsuleSize(34.f, 88.f);
		World->BeginPlay();
	}
	~FRunLayout() { World->DestroyWorld(); }

	// A member's contact probe: 50 units ahead along +Y, 50 above its origin, itself ignored.
	bool Probe(APawn* Member, FHitResult& OutHit) const
	{
		const FVector Location = Member->GetActorLocation();
		const FVector Start(Location.X, Location.Y, Location.Z + 50.0);
		return UKismetSystemLibrary::LineTraceSingle(Member, Start, FVector(Start.X, Start.Y + 50.0, Start.Z),
			CollisionChannelToTraceType(ECC_Pawn), false, {}, EDrawDebugTrace::None, OutHit, true);
	}

	// The spawner's kill trace across the lanes, 200000 units along -X.
	bool KillTrace(const FVector& Start, FHitResult& OutHit) const
	{
		return UKismetSystemLibrary::LineTraceSingle(World, Start, Start - FVector(200000.0, 0.0, 0.0),
			CollisionChannelToTraceType(ECC_Pawn), false, {}, EDrawDebugTrace::None, OutHit, false);
	}

	UWorld* World = nullptr;
	TArray<APawn*> Members;

private:
	UStaticMesh* MakeMesh(const FVector& Extent)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>();
		Mesh->BoxExtent = Extent;
		return Mesh;
	}

	void SpawnMeshActor(UStaticMesh* Mesh, const FVector& Location)
	{
		AActor* Actor = World->SpawnActor<AActor>();
		USceneComponent* Root = NewObject<USceneComponent>(Actor);
		Actor->SetRootComponent(Root);
		UStaticMeshComponent* Shape = NewObject<UStaticMeshComponent>(Actor);
		Shape->AttachDuringConstruction(Root);
		Shape->SetStaticMesh(Mesh);
		Actor->SetActorLocation(Location);
	}

	APawn* SpawnMember(const FVector& Location)
	{
		APawn* Member = World->SpawnActor<APawn>();
		USceneComponent* Root = NewObject<USceneComponent>(Member);
		Member->SetRootComponent(Root);
		USkeletalMeshComponent* Body = NewObject<USkeletalMeshComponent>(Member);
		Body->AttachDuringConstruction(Root);
		Body->SetSkeletalMeshAsset(MemberBody);
		UStaticMeshComponent* Shape = NewObject<UStaticMeshComponent>(Member);
		Shape->AttachDuringConstruction(Root);
		Shape->SetRelativeLocation(FVector(0.0, 0.0, 50.0));
		Shape->SetStaticMesh(MemberMesh);
		Member->SetActorLocation(Location);
		return Member;
	}

	UStaticMesh* SegmentMesh = nullptr;
	UStaticMesh* DecorMesh = nullptr;
	UStaticMesh* MemberMesh = nullptr;
	USkeletalMesh* MemberBody = nullptr;
};

// The baseline: one exact segment-against-box test, as a trace makes it for each shape it tries.
void BM_ExactSegmentAgainstBox(benchmark::State& State)
{
	FRunLayout Layout;
	const UPrimitiveComponent* Box = Layout.Members[5]->FindComponentByClass<UStaticMeshComponent>();
	const FVector Centre = Box->GetComponentLocation();
	FHitResult Hit;
	for (auto _ : State)
	{
		const bool bHit = Box->LineTraceComponent(Hit, Centre - FVector(0.0, 100.0, 0.0), Centre);
		benchmark::DoNotOptimize(bHit);
	}
}
BENCHMARK(BM_ExactSegmentAgainstBox);

// An active member's probe; the one in front of it is 160 units away, so it finds nothing.
void BM_MemberProbe(benchmark::State& State)
{
	FRunLayout Layout;
	APawn* Member = Layout.Members[10];
	FHitResult Hit;
	for (auto _ : State)
	{
		const bool bHit = Layout.Probe(Member, Hit);
		benchmark::DoNotOptimize(bHit);
	}
}
BENCHMARK(BM_MemberProbe);

// The probe of the member that reached the player: it finds the capsule.
void BM_MemberProbeFindingThePlayer(benchmark::State& State)
{
	FRunLayout Layout;
	APawn* Member = Layout.Members[0];
	Member->SetActorLocation(FVector(0.0, -60.0, 0.0));
	FHitResult Hit;
	for (auto _ : State)
	{
		const bool bHit = Layout.Probe(Member, Hit);
		benchmark::DoNotOptimize(bHit);
	}
}
BENCHMARK(BM_MemberProbeFindingThePlayer);

// The kill trace at Y 200, where a member on the middle lane is passing.
void BM_KillTrace(benchmark::State& State)
{
	FRunLayout Layout;
	Layout.Members[0]->SetActorLocation(FVector(0.0, 200.0, 0.0));
	FHitResult Hit;
	for (auto _ : State)
	{
		const bool bHit = Layout.KillTrace(FVector(300.0, 200.0, 50.0), Hit);
		benchmark::DoNotOptimize(bHit);
	}
}
BENCHMARK(BM_KillTrace);

// The kill trace with nothing passing: it crosses every lane and the decor's row.
void BM_KillTraceFindingNothing(benchmark::State& State)
{
	FRunLayout Layout;
	FHitResult Hit;
	for (auto _ : State)
	{
		const bool bHit = Layout.KillTrace(FVector(300.0, 170.0, 50.0), Hit);
		benchmark::DoNotOptimize(bHit);
	}
}
BENCHMARK(BM_KillTraceFindingNothing);

// A member's step on its 0.01 s timer: a few units along +Y, so the index only checks its boxes.
void BM_MemberStep(benchmark::State& State)
{
	FRunLayout Layout;
	APawn* Member = Layout.Members[10];
	const FVector Start = Member->GetActorLocation();
	int32 Step = 0;
	for (auto _ : State)
	{
		Member->SetActorLocation(Start + FVector(0.0, 8.0 * (Step++ % 64), 0.0));
	}
}
BENCHMARK(BM_MemberStep);

// A member parked and brought back to a spawn arrow: its boxes leave their place in the index.
void BM_MemberParkAndRespawn(benchmark::State& State)
{
	FRunLayout Layout;
	APawn* Member = Layout.Members[10];
	const FVector Start = Member->GetActorLocation();
	for (auto _ : State)
	{
		Member->SetActorLocation(FVector(0.0, 0.0, -3000.0));
		Member->SetActorLocation(Start);
	}
}
BENCHMARK(BM_MemberParkAndRespawn);
}
