/*
 * Checks that world line traces, which go through a broad-phase tree, find the same hits as
 * testing each shape in turn. A seeded generator builds a scene of mixed shapes and changes it
 * between rounds, and random segments are traced both ways and compared. Further tests fix what
 * the random scene may seldom show: the order rule for shapes in the same place, when shapes enter
 * and leave the index, and the height of the tree. The slow reference trace in this file decides
 * what is right, so a change to the trace rule has to be made there as well.
 */
#include "Collision/WorldCollision.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
// The trace rule read straight off its definition: every primitive of every actor in spawn order,
// the nearest blocking hit, the first one kept on equal distances.
bool ReferenceTrace(const UWorld* World, FHitResult& OutHit, const FVector& Start, const FVector& End,
	ECollisionChannel Channel, const FCollisionQueryParams& Params)
{
	// Starts as a miss over the whole segment, which is what the caller gets if nothing blocks.
	OutHit = FHitResult(Start, End);
	FHitResult Candidate;
	for (const AActor* Actor : World->GetActors())
	{
		if (!IsValid(Actor) || !Actor->GetActorEnableCollision() || Params.IsActorIgnored(Actor))
		{
			continue;
		}
		for (const UActorComponent* Component : Actor->GetComponents())
		{
			const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			// A component that is not a primitive reads as NoCollision. The validity test then
			// comes first in the condition below, so a null primitive is never asked for its
			// response.
			const ECollisionEnabled::Type Enabled = Primitive ? Primitive->GetCollisionEnabled() : ECollisionEnabled::NoCollision;
			if (!IsValid(Primitive) || (Enabled != ECollisionEnabled::QueryOnly && Enabled != ECollisionEnabled::QueryAndPhysics)
				|| Primitive->GetCollisionResponseToChannel(Channel) != ECR_Block)
			{
				continue;
			}
			// The strict comparison keeps the earlier shape on equal distances, which gives the
			// rule of first actor, then first component.
			if (Primitive->LineTraceComponent(Candidate, Start, End) && (!OutHit.bBlockingHit || Candidate.Distance < OutHit.Distance))
			{
				OutHit = Candidate;
			}
		}
	}
	return OutHit.bBlockingHit;
}

// A scene of mixed shapes, turned, scaled and attached, that a seeded generator keeps changing.
class CollisionBroadPhaseTest : public testing::Test
{
protected:
	void SetUp() override { World = UWorld::CreateWorld("CollisionBroadPhaseTest"); }
	void TearDown() override { World->DestroyWorld(); }

	double Uniform(double Low, double High) { return std::uniform_real_distribution<double>(Low, High)(Random); }
	// Gives 0 to Count - 1, so Count must be at least 1.
	int32 Pick(int32 Count) { return std::uniform_int_distribution<int32>(0, Count - 1)(Random); }

	FVector RandomPoint(double Spread) { return FVector(Uniform(-Spread, Spread), Uniform(-Spread, Spread), Uniform(-Spread, Spread)); }
	FTransform RandomTransform(double Spread)
	{
		// About a third of the shapes stay unturned and about a third unscaled, so axis-aligned
		// shapes are met as well as turned ones. The X scale may be negative, which mirrors the
		// shape.
		const FRotator Rotation = Pick(3) == 0 ? FRotator::ZeroRotator
											   : FRotator(Uniform(-180, 180), Uniform(-180, 180), Uniform(-180, 180));
		const FVector Scale = Pick(3) == 0 ? FVector::OneVector : FVector(Uniform(-2, 2), Uniform(0.2, 2), Uniform(0.5, 3));
		return FTransform(Rotation, RandomPoint(Spread), Scale);
	}

	UPrimitiveComponent* AddRandomShape(AActor* Owner)
	{
		UPrimitiveComponent* Shape = nullptr;
		switch (Pick(5))
		{
		case 0:
		{
			UBoxComponent* Box = NewObject<UBoxComponent>(Owner);
			Box->SetBoxExtent(FVector(Uniform(0, 60), Uniform(0, 60), Uniform(0, 60)));
			Shape = Box;
			break;
		}
		case 1:
		{
			USphereComponent* Sphere = NewObject<USphereComponent>(Owner);
			Sphere->SetSphereRadius(static_cast<float>(Uniform(0, 50)));
			Shape = Sphere;
			break;
		}
		case 2:
		{
			UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(Owner);
			Capsule->SetCapsuleSize(static_cast<float>(Uniform(0, 40)), static_cast<float>(Uniform(0, 90)));
			Shape = Capsule;
			break;
		}
		case 3:
		{
			UStaticMeshComponent* Mesh = NewObject<UStaticMeshComponent>(Owner);
			UStaticMesh* Asset = NewObject<UStaticMesh>();
			Asset->BoxExtent = FVector(Uniform(0, 80), Uniform(0, 80), Uniform(0, 10));
			Mesh->SetStaticMesh(Asset);
			Shape = Mesh;
			break;
		}
		default:
		{
			USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Owner);
			USkeletalMesh* Asset = NewObject<USkeletalMesh>();
			Asset->BoxExtent = FVector(Uniform(0, 30), Uniform(0, 30), Uniform(0, 60));
			Mesh->SetSkeletalMeshAsset(Asset);
			Shape = Mesh;
			break;
		}
		}
		// Some shapes ignore the pawn channel, the one the traces use, and some have no collision
		// at all. Both ways of tracing must pass through them.
		if (Pick(8) == 0)
		{
			Shape->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
		}
		if (Pick(10) == 0)
		{
			Shape->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		}
		// The first shape becomes the root and is placed anywhere within 500 units on each axis.
		// Later ones hang from it within 80, before the root's own turn and scale apply, so moving
		// the actor moves them too.
		if (!Owner->GetRootComponent())
		{
			Owner->SetRootComponent(Shape);
			Shape->SetWorldTransform(RandomTransform(500.0));
		}
		else
		{
			Shape->AttachDuringConstruction(Owner->GetRootComponent());
			Shape->SetRelativeTransform(RandomTransform(80.0));
		}
		return Shape;
	}

	AActor* SpawnRandomActor()
	{
		AActor* Actor = World->SpawnActor<AActor>();
		for (int32 Count = 1 + Pick(3); Count > 0; --Count)
		{
			AddRandomShape(Actor);
		}
		return Actor;
	}

	// Moves, resizes, switches and replaces things the way play does.
	void ChangeScene()
	{
		// A copy, because destroying actors in the loop may change the world's own list.
		const TArray<AActor*> Actors = World->GetActors();
		for (AActor* Actor : Actors)
		{
			// Seven of the twelve draws change the actor and five leave it alone, so part of the
			// scene stays still in each round.
			switch (Pick(12))
			{
			case 0:
				Actor->SetActorLocation(Actor->GetActorLocation() + RandomPoint(5.0));
				break;
			case 1:
				Actor->SetActorTransform(RandomTransform(500.0));
				break;
			case 2:
				Actor->SetActorEnableCollision(!Actor->GetActorEnableCollision());
				break;
			case 3:
				Actor->Destroy();
				break;
			case 4:
				AddRandomShape(Actor);
				break;
			case 5:
				if (UBoxComponent* Box = Actor->FindComponentByClass<UBoxComponent>())
				{
					Box->SetBoxExtent(Box->GetUnscaledBoxExtent() * Uniform(0.1, 3.0));
				}
				break;
			case 6:
				if (UStaticMeshComponent* Mesh = Actor->FindComponentByClass<UStaticMeshComponent>())
				{
					// Switches the mesh off and on again: a component with a mesh loses it, and
					// one without gets a new one.
					Mesh->SetStaticMesh(Mesh->GetStaticMesh() ? nullptr : NewObject<UStaticMesh>());
				}
				break;
			default:
				break;
			}
		}
		for (int32 Count = Pick(6); Count > 0; --Count)
		{
			SpawnRandomActor();
		}
	}

	void ExpectTracesMatchTheReference(int32 Segments)
	{
		for (int32 Index = 0; Index < Segments; ++Index)
		{
			const FVector Start = RandomPoint(700.0);
			FVector End;
			// Mixes short segments, segments of no length, very long ones along X that reach far
			// outside the scene, and ones across the scene.
			switch (Pick(4))
			{
			case 0:
				End = Start + RandomPoint(60.0);
				break;
			case 1:
				End = Start;
				break;
			case 2:
				End = Start + FVector(-200000.0, 0.0, 0.0);
				break;
			default:
				End = RandomPoint(700.0);
				break;
			}
			FCollisionQueryParams Params;
			// The check for an empty world comes before Pick, which cannot draw from zero actors.
			if (Pick(3) == 0 && World->GetActors().Num() > 0)
			{
				Params.AddIgnoredActor(World->GetActors()[Pick(World->GetActors().Num())]);
			}
			FHitResult Expected;
			FHitResult Actual;
			const bool bExpected = ReferenceTrace(World, Expected, Start, End, ECC_Pawn, Params);
			const bool bActual = WorldLineTraceByChannel(World, Actual, Start, End, ECC_Pawn, Params);
			ASSERT_EQ(bActual, bExpected) << "segment " << Index;
			ASSERT_EQ(HitResultComponent(Actual), HitResultComponent(Expected)) << "segment " << Index;
			// Distance and location are compared without a tolerance, so the tree may only choose
			// which shapes to test and must not alter the result for the shape that wins.
			ASSERT_EQ(Actual.Distance, Expected.Distance) << "segment " << Index;
			ASSERT_EQ(Actual.Location, Expected.Location) << "segment " << Index;
		}
	}

	UWorld* World = nullptr;
	// The fixed seed repeats the same scenes from run to run. The standard fixes the generator's
	// output but not that of the distributions, so another standard library may build different
	// scenes.
	std::mt19937 Random{20240917u};
};

TEST_F(CollisionBroadPhaseTest, TracesFindWhatTestingEveryShapeFindsWhileTheSceneChanges)
{
	for (int32 Count = 0; Count < 80; ++Count)
	{
		SpawnRandomActor();
	}
	for (int32 Round = 0; Round < 20; ++Round)
	{
		SCOPED_TRACE(Round);
		// Tracing comes before the change, so the first round covers the scene as it was spawned.
		ExpectTracesMatchTheReference(150);
		ChangeScene();
	}
}

TEST_F(CollisionBroadPhaseTest, CoincidentShapesStillGoToTheFirstActorThenTheFirstComponent)
{
	// Many equal boxes in one place: whichever the tree visits first, the order rule decides.
	for (int32 Count = 0; Count < 40; ++Count)
	{
		AActor* Actor = World->SpawnActor<AActor>();
		for (int32 Shape = 0; Shape < 2; ++Shape)
		{
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
			Box->SetBoxExtent(FVector(20.0));
			Box->SetWorldLocation(FVector(100.0, 0.0, 0.0));
		}
	}
	// A copy again, as each pass destroys its actor.
	const TArray<AActor*> Actors = World->GetActors();
	for (AActor* Actor : Actors)
	{
		FHitResult Hit;
		// All the boxes have their near face at X = 80, so the distances are equal and only the
		// order can decide.
		ASSERT_TRUE(WorldLineTraceByChannel(World, Hit, FVector::ZeroVector, FVector(500.0, 0.0, 0.0), ECC_Pawn));
		EXPECT_EQ(HitResultComponent(Hit), Actor->GetComponents()[0]);
		// With the first component marked as garbage the hit passes to the second. Destroying the
		// actor afterwards makes the next one in the list the first for the following pass.
		Actor->GetComponents()[0]->MarkAsGarbage();
		ASSERT_TRUE(WorldLineTraceByChannel(World, Hit, FVector::ZeroVector, FVector(500.0, 0.0, 0.0), ECC_Pawn));
		EXPECT_EQ(HitResultComponent(Hit), Actor->GetComponents()[1]);
		Actor->Destroy();
	}
}

TEST_F(CollisionBroadPhaseTest, ShapesLeaveTheIndexWhenTheyLoseTheirShapeOrTheirActor)
{
	const FCollisionBroadPhase& BroadPhase = World->CollisionBroadPhaseAccessor();
	AActor* Actor = World->SpawnActor<AActor>();
	UStaticMeshComponent* Mesh = NewObject<UStaticMeshComponent>(Actor);
	NewObject<UBoxComponent>(Actor);
	// A component of an actor outside any world is never indexed.
	NewObject<UBoxComponent>(NewObject<AActor>());
	// Only the box on the spawned actor counts: the static mesh component has no mesh yet, and so
	// no shape to index.
	EXPECT_EQ(BroadPhase.GetProxyCount(), 1);

	Mesh->SetStaticMesh(NewObject<UStaticMesh>());
	EXPECT_EQ(BroadPhase.GetProxyCount(), 2);
	Mesh->SetStaticMesh(nullptr);
	EXPECT_EQ(BroadPhase.GetProxyCount(), 1);

	AActor* Deferred = World->SpawnActorDeferred<AActor>(AActor::StaticClass(), FTransform::Identity);
	NewObject<USphereComponent>(Deferred);
	// Components of a deferred actor are indexed as soon as they are made, although its spawning
	// is never finished here.
	EXPECT_EQ(BroadPhase.GetProxyCount(), 2);

	USphereComponent* Sphere = NewObject<USphereComponent>(Deferred);
	EXPECT_EQ(BroadPhase.GetProxyCount(), 3);
	Sphere->DestroyComponent();
	EXPECT_EQ(BroadPhase.GetProxyCount(), 2);

	Actor->Destroy();
	// Destroying the actor unregisters its components at once, so the count falls to 0 before the
	// frame that frees them.
	EXPECT_FALSE(Mesh->IsRegistered());
	Deferred->Destroy();
	EXPECT_EQ(BroadPhase.GetProxyCount(), 0);
	// Freed at the end of the frame; a trace afterwards meets nothing of them.
	World->StepFrame(0.1f);
	FHitResult Hit;
	EXPECT_FALSE(WorldLineTraceByChannel(World, Hit, FVector(-100.0), FVector(100.0), ECC_Pawn));
}

TEST_F(CollisionBroadPhaseTest, TreeStaysShallowWhenShapesArriveInOrder)
{
	// Sorted arrivals are the worst case for an unbalanced tree: a chain as long as the list.
	constexpr int32 Count = 256;
	TArray<UBoxComponent*> Boxes;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		UBoxComponent* Box = NewObject<UBoxComponent>(World->SpawnActor<AActor>());
		Box->SetBoxExtent(FVector(10.0));
		// The boxes are 20 wide and 30 apart, so they do not overlap. Number 100 is centred at X =
		// 3000, which is why the vertical trace below can meet only that one.
		Box->SetWorldLocation(FVector(Index * 30.0, 0.0, 0.0));
		Boxes.Add(Box);
	}
	// For 256 boxes the limit is 2 * 8 = 16 levels, while a chain would be about as high as the
	// number of boxes.
	EXPECT_LE(World->CollisionBroadPhaseAccessor().GetHeight(), 2 * static_cast<int32>(std::log2(Count)));
	FHitResult Hit;
	ASSERT_TRUE(WorldLineTraceByChannel(World, Hit, FVector(3000.0, 0.0, 100.0), FVector(3000.0, 0.0, -100.0), ECC_Pawn));
	EXPECT_EQ(HitResultComponent(Hit), Boxes[100]);
}
}
