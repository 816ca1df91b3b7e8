#include "BenchmarkBlocker.h"

#include "Collision/WorldCollision.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>

namespace
{
// One line trace across a field of 100 boxes, most of them off the line, as the kill point and the
// attack trace run.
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
}
