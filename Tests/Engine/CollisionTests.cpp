/*
 * Fires line traces into a small world and checks which component each one reports, and at what
 * distance, point and normal. Shape makers return closures, so a table of cases can be written
 * before there is a world or an actor; SpawnShape runs the closure once the fixture has made its
 * world. Trace fixes the channel to visibility, leaving tests to vary the shape, its placement and
 * the query's own filters. The last tests go through LineTraceSingle, which takes a context object
 * and a trace type in place of a world and a channel. Tests that reuse one line of fire in a loop
 * destroy their actors at the end of a pass, or the next pass would hit the leftovers.
 */
#include "Collision/WorldCollision.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/KismetSystemLibrary.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"

#include <functional>
#include <ostream>

namespace
{
// One absolute tolerance serves distances, times and unit normals. On a 200 unit segment a time
// error of 1e-4 equals 0.02 units of distance, so the distance check is the stricter of the two.
constexpr double HitTolerance = 1e-4;

using FShapeMaker = std::function<UPrimitiveComponent*(AActor* Owner)>;

// The radius is captured by value because the closure runs long after this call has returned.
FShapeMaker Sphere(float Radius)
{
	return [Radius](AActor* Owner)
	{
		USphereComponent* Shape = NewObject<USphereComponent>(Owner);
		Shape->SetSphereRadius(Radius);
		return Shape;
	};
}

// Extent is half the size along each local axis: with 50, a trace from x -200 towards the centre
// enters at x -50, after 150 units.
FShapeMaker Box(FVector Extent)
{
	return [Extent](AActor* Owner)
	{
		UBoxComponent* Shape = NewObject<UBoxComponent>(Owner);
		Shape->SetBoxExtent(Extent);
		return Shape;
	};
}

// HalfHeight runs from the centre to the tip and includes the round cap. Radius 20 with half
// height 50 puts the cap centres at z 30 and -30, leaving a straight part 60 long.
FShapeMaker Capsule(float Radius, float HalfHeight)
{
	return [Radius, HalfHeight](AActor* Owner)
	{
		UCapsuleComponent* Shape = NewObject<UCapsuleComponent>(Owner);
		Shape->SetCapsuleSize(Radius, HalfHeight);
		return Shape;
	};
}

// A mesh asset with the given collision box; a zero extent stands for no mesh at all.
FShapeMaker StaticMesh(FVector Extent)
{
	return [Extent](AActor* Owner)
	{
		UStaticMeshComponent* Shape = NewObject<UStaticMeshComponent>(Owner);
		if (!Extent.IsZero())
		{
			// The box extent is written before the component gets the mesh, so the component is
			// never handed a mesh whose box is still to be set.
			UStaticMesh* Mesh = NewObject<UStaticMesh>();
			Mesh->BoxExtent = Extent;
			Shape->SetStaticMesh(Mesh);
		}
		return Shape;
	};
}

// Every test gets a world of its own, so actors spawned by one test cannot block a trace in
// another.
class CollisionWorldTest : public testing::Test
{
protected:
	void SetUp() override { World = UWorld::CreateWorld("CollisionWorldTest"); }
	void TearDown() override { World->DestroyWorld(); }

	// A new actor whose root is the shape, placed at Transform.
	UPrimitiveComponent* SpawnShape(const FShapeMaker& Make, const FTransform& Transform = FTransform::Identity)
	{
		AActor* Actor = World->SpawnActor<AActor>();
		UPrimitiveComponent* Shape = Make(Actor);
		// The shape becomes the root before it is moved, so the transform places the actor itself
		// and not a part hanging off it.
		Actor->SetRootComponent(Shape);
		Shape->SetWorldTransform(Transform);
		return Shape;
	}

	// Without the optional arguments nothing is ignored and the query's default responses apply,
	// so the outcome rests on the components' own settings.
	bool Trace(FHitResult& OutHit, const FVector& Start, const FVector& End,
		const FCollisionQueryParams& Params = FCollisionQueryParams(),
		const FCollisionResponseParams& ResponseParams = FCollisionResponseParams())
	{
		return WorldLineTraceByChannel(World, OutHit, Start, End, ECC_Visibility, Params, ResponseParams);
	}

	UWorld* World = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Shapes

struct FShapeTraceCase
{
	const char* Name;
	FShapeMaker Make;
	FTransform Transform;
	FVector Start;
	FVector End;
	// Touching counts as a hit. A line at y 50 grazes a sphere of radius 50 and must hit, while
	// one at y 50.01 must miss.
	bool bHit;
	// Measured from Start along the segment. This and the two fields below are read only when a
	// hit is expected, so the miss rows leave them out.
	double Distance = 0.0;
	// A segment that starts inside a shape expects the reverse of its own direction: from the box
	// centre towards +X that is (-1, 0, 0). A point inside has no direction to reverse and expects
	// zero.
	FVector Normal = FVector::ZeroVector;
	// Lying on the surface is not penetrating. StartOnBoxFaceLeaving begins at x 50 on a box of
	// half size 50 and expects a hit at distance 0 with the face's outward normal, but this flag
	// false.
	bool bStartPenetrating = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const FShapeTraceCase& Case, std::ostream* Os)
{
	*Os << Case.Name;
}

class CollisionShapeTest : public CollisionWorldTest, public testing::WithParamInterface<FShapeTraceCase>
{
};

TEST_P(CollisionShapeTest, SegmentMeetsTheShapeWhereGeometrySays)
{
	const FShapeTraceCase& Case = GetParam();
	UPrimitiveComponent* Shape = SpawnShape(Case.Make, Case.Transform);

	FHitResult Hit;
	const bool bHit = Trace(Hit, Case.Start, Case.End);

	// The rest of the test picks its checks by the expected outcome, so a wrong outcome ends it
	// here and does not bury the cause under follow-up failures.
	ASSERT_EQ(bHit, Case.bHit);
	EXPECT_EQ(Hit.bBlockingHit, Case.bHit);
	// The segment's ends are expected back on a miss as well, hence these checks come before the
	// early return.
	ExpectVectorNear(Hit.TraceStart, Case.Start, HitTolerance);
	ExpectVectorNear(Hit.TraceEnd, Case.End, HitTolerance);
	if (!Case.bHit)
	{
		EXPECT_EQ(HitResultActor(Hit), nullptr);
		return;
	}
	const double Length = FVector::Dist(Case.Start, Case.End);
	// Walks the expected distance along the segment. For SphereHeadOn the length is 200 and the
	// distance 150, a fraction of 0.75, which gives x -200 + 200 * 0.75 = -50. Point cases have
	// length 0 and would divide by zero, so they expect the start itself.
	const FVector Expected = Length > 0.0 ? Case.Start + (Case.End - Case.Start) * (Case.Distance / Length) : Case.Start;
	EXPECT_NEAR(Hit.Distance, Case.Distance, HitTolerance);
	EXPECT_NEAR(Hit.Time, Length > 0.0 ? Case.Distance / Length : 0.0, HitTolerance);
	ExpectVectorNear(Hit.Location, Expected, HitTolerance);
	// A line has no thickness, so the place where it stops and the place it touches are the same
	// point, and the two normals agree too.
	ExpectVectorNear(Hit.ImpactPoint, Expected, HitTolerance);
	ExpectVectorNear(Hit.Normal, Case.Normal, HitTolerance);
	ExpectVectorNear(Hit.ImpactNormal, Case.Normal, HitTolerance);
	EXPECT_EQ(Hit.bStartPenetrating, Case.bStartPenetrating);
	EXPECT_EQ(HitResultActor(Hit), Shape->GetOwner());
	EXPECT_EQ(HitResultComponent(Hit), Shape);
}

const FTransform Origin = FTransform::Identity;
// Turns local X onto world Y. The RotatedBox of extent 100 by 10 then reaches y 100 but only x
// -10, so a segment at y 80 from x -200 enters after 190 units.
const FTransform QuarterYaw(FRotator(0.0, 90.0, 0.0), FVector::ZeroVector);
// The capsule's local Z axis lies along world X.
const FTransform LyingDown(FRotator(90.0, 0.0, 0.0), FVector::ZeroVector);
// Moves the sphere to y 1000, far off a segment that would hit it at the origin.
const FTransform Away(FVector(0.0, 1000.0, 0.0));
// Local X points along (Cos30, 0.5) and local Y along (-0.5, Cos30). AlongRotatedBoxFace is built
// from these: (-5, 10 * Cos30) is local (0, 10), on the face, and the ends lie 200 units either
// way along local X. Entry is at local x -50, so after 150 units.
const FTransform Yaw30(FRotator(0.0, 30.0, 0.0), FVector::ZeroVector);
const double Cos30 = FMath::Sqrt(0.75);

// A sphere takes the largest scale by magnitude: radius 50 under (1, -3, 2) becomes 150, met 50
// units from x -200. A capsule's radius does likewise, 20 becoming 40 under (2, 1, 1), while its
// half height follows Z alone and stays 50. Boxes scale per axis with the sign dropped, so extent
// 10 under -3 reaches 30. In CapsuleHemisphere the line runs 10 above the cap centre, where the
// half width is sqrt(20 * 20 - 10 * 10), about 17.32; the distance is therefore about 182.68 and
// the normal's Z is 10 / 20.
INSTANTIATE_TEST_SUITE_P(Shapes, CollisionShapeTest,
	testing::Values(
		FShapeTraceCase{"SphereHeadOn", Sphere(50.f), Origin, {-200, 0, 0}, {0, 0, 0}, true, 150.0, {-1, 0, 0}},
		FShapeTraceCase{"SphereAway", Sphere(50.f), Away, {-200, 0, 0}, {0, 0, 0}, false},
		FShapeTraceCase{"SphereGrazed", Sphere(50.f), Origin, {-100, 50, 0}, {100, 50, 0}, true, 100.0, {0, 1, 0}},
		FShapeTraceCase{"SphereJustMissed", Sphere(50.f), Origin, {-100, 50.01, 0}, {100, 50.01, 0}, false},
		FShapeTraceCase{"SphereBehindStart", Sphere(50.f), Origin, {-100, 0, 0}, {-200, 0, 0}, false},
		FShapeTraceCase{"SegmentEndsShortOfSphere", Sphere(50.f), Origin, {-200, 0, 0}, {-50.01, 0, 0}, false},
		FShapeTraceCase{"SegmentEndsOnSphere", Sphere(50.f), Origin, {-200, 0, 0}, {-50, 0, 0}, true, 150.0, {-1, 0, 0}},
		FShapeTraceCase{"SphereScaledByLargestAxis", Sphere(50.f), FTransform(FRotator::ZeroRotator, FVector::ZeroVector,
			FVector(1, -3, 2)), {-200, 0, 0}, {0, 0, 0}, true, 50.0, {-1, 0, 0}},
		FShapeTraceCase{"BoxFace", Box({50, 50, 50}), Origin, {0, -200, 0}, {0, 0, 0}, true, 150.0, {0, -1, 0}},
		FShapeTraceCase{"AlongBoxFace", Box({50, 50, 50}), Origin, {-100, 50, 0}, {100, 50, 0}, true, 50.0, {-1, 0, 0}},
		FShapeTraceCase{"JustOffBoxFace", Box({50, 50, 50}), Origin, {-100, 50.01, 0}, {100, 50.01, 0}, false},
		FShapeTraceCase{"StartInsideBox", Box({50, 50, 50}), Origin, {0, 0, 0}, {100, 0, 0}, true, 0.0, {-1, 0, 0}, true},
		FShapeTraceCase{"StartOnBoxFaceLeaving", Box({50, 50, 50}), Origin, {50, 0, 0}, {100, 0, 0}, true, 0.0, {1, 0, 0}},
		FShapeTraceCase{"PointInsideBox", Box({50, 50, 50}), Origin, {10, 10, 10}, {10, 10, 10}, true, 0.0, {0, 0, 0}, true},
		FShapeTraceCase{"PointOnBoxFace", Box({50, 50, 50}), Origin, {50, 0, 0}, {50, 0, 0}, true, 0.0, {1, 0, 0}},
		FShapeTraceCase{"PointOutsideBox", Box({50, 50, 50}), Origin, {60, 0, 0}, {60, 0, 0}, false},
		// Unrotated, the long box would lie across X and the segment would pass beside it.
		FShapeTraceCase{"RotatedBox", Box({100, 10, 10}), QuarterYaw, {-200, 80, 0}, {0, 80, 0}, true, 190.0, {-1, 0, 0}},
		// Rounding in the frame change must not turn lying in a face into passing beside it.
		FShapeTraceCase{"AlongRotatedBoxFace", Box({50, 10, 10}), Yaw30, FVector(-5 - 200 * Cos30, 10 * Cos30 - 100, 0),
			FVector(-5 + 200 * Cos30, 10 * Cos30 + 100, 0), true, 150.0, {-Cos30, -0.5, 0}},
		FShapeTraceCase{"RotatedMirroredBox", Box({50, 20, 10}), FTransform(FRotator(0.0, 90.0, 0.0), FVector::ZeroVector,
			FVector(1, -1, 1)), {-200, 40, 0}, {0, 40, 0}, true, 180.0, {-1, 0, 0}},
		FShapeTraceCase{"NonUniformNegativeScaleBox", Box({10, 10, 10}), FTransform(FRotator::ZeroRotator,
			FVector::ZeroVector, FVector(2, -3, 1)), {0, -100, 0}, {0, 0, 0}, true, 70.0, {0, -1, 0}},
		FShapeTraceCase{"CapsuleTip", Capsule(20.f, 50.f), Origin, {0, 0, 200}, {0, 0, 0}, true, 150.0, {0, 0, 1}},
		FShapeTraceCase{"CapsuleSide", Capsule(20.f, 50.f), Origin, {-200, 0, 0}, {0, 0, 0}, true, 180.0, {-1, 0, 0}},
		// Between the top hemisphere's centre (z 30) and its tip (z 50) the capsule narrows.
		FShapeTraceCase{"CapsuleHemisphere", Capsule(20.f, 50.f), Origin, {-200, 0, 40}, {0, 0, 40}, true,
			200.0 - FMath::Sqrt(300.0), {-FMath::Sqrt(0.75), 0, 0.5}},
		FShapeTraceCase{"CapsuleSideGrazedAlongAxis", Capsule(20.f, 50.f), Origin, {20, 0, 200}, {20, 0, -200}, true, 170.0,
			{1, 0, 0}},
		FShapeTraceCase{"JustAboveCapsuleTip", Capsule(20.f, 50.f), Origin, {-100, 0, 50.01}, {100, 0, 50.01}, false},
		FShapeTraceCase{"StartInsideCapsule", Capsule(20.f, 50.f), Origin, {0, 0, 45}, {0, 0, 300}, true, 0.0, {0, 0, -1},
			true},
		FShapeTraceCase{"LyingCapsule", Capsule(20.f, 50.f), LyingDown, {20, 0, 200}, {20, 0, 0}, true, 180.0, {0, 0, 1}},
		FShapeTraceCase{"CapsuleRadiusTakesLargestScale", Capsule(20.f, 50.f), FTransform(FRotator::ZeroRotator,
			FVector::ZeroVector, FVector(2, 1, 1)), {-200, 0, 0}, {0, 0, 0}, true, 160.0, {-1, 0, 0}},
		FShapeTraceCase{"CapsuleHalfHeightTakesAxisScale", Capsule(20.f, 50.f), FTransform(FRotator::ZeroRotator,
			FVector::ZeroVector, FVector(2, 1, 1)), {0, 0, 200}, {0, 0, 0}, true, 150.0, {0, 0, 1}},
		FShapeTraceCase{"ScaledStaticMesh", StaticMesh({30, 30, 30}), FTransform(FRotator::ZeroRotator,
			FVector::ZeroVector, FVector(2, 2, 2)), {-200, 0, 0}, {0, 0, 0}, true, 140.0, {-1, 0, 0}},
		FShapeTraceCase{"StaticMeshWithoutMesh", StaticMesh(FVector::ZeroVector), Origin, {-200, 0, 0}, {0, 0, 0}, false}),
	[](const testing::TestParamInfo<FShapeTraceCase>& Info) { return std::string(Info.param.Name); });

struct FCapsuleSizeCase
{
	const char* Name;
	// Applied to a capsule of radius 20 and half height 50; the two fields below are the size
	// expected afterwards.
	std::function<void(UCapsuleComponent*)> Change;
	float Radius;
	float HalfHeight;
};

// When the two sizes conflict, the setter decides which one gives way only by what it may set: a
// radius of 60 lifts the half height from 50 to 60, while a half height of 10 stops at the radius
// of 20. A negative radius becomes 0 and leaves the half height alone.
TEST_F(CollisionWorldTest, CapsuleHalfHeightNeverFallsBelowItsRadius)
{
	const FCapsuleSizeCase Cases[] = {
		{"SizeWithShortHalfHeight", [](UCapsuleComponent* C) { C->SetCapsuleSize(30.f, 10.f); }, 30.f, 30.f},
		{"RadiusAboveHalfHeight", [](UCapsuleComponent* C) { C->SetCapsuleRadius(60.f); }, 60.f, 60.f},
		{"RadiusKeepsHalfHeight", [](UCapsuleComponent* C) { C->SetCapsuleRadius(10.f); }, 10.f, 50.f},
		{"HalfHeightBelowRadius", [](UCapsuleComponent* C) { C->SetCapsuleHalfHeight(10.f); }, 20.f, 20.f},
		{"HalfHeightKeepsRadius", [](UCapsuleComponent* C) { C->SetCapsuleHalfHeight(80.f); }, 20.f, 80.f},
		{"NegativeRadius", [](UCapsuleComponent* C) { C->SetCapsuleRadius(-5.f); }, 0.f, 50.f},
	};
	for (const FCapsuleSizeCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UCapsuleComponent* Shape = NewObject<UCapsuleComponent>(World->SpawnActor<AActor>());
		Shape->SetCapsuleSize(20.f, 50.f);
		Case.Change(Shape);
		EXPECT_EQ(Shape->GetUnscaledCapsuleRadius(), Case.Radius);
		EXPECT_EQ(Shape->GetUnscaledCapsuleHalfHeight(), Case.HalfHeight);
	}
}

// The return value says whether the mesh really changed: setting the same mesh twice gives false
// the second time, and clearing it with null counts as a change.
TEST_F(CollisionWorldTest, SetStaticMeshReportsAChange)
{
	UStaticMeshComponent* Component = NewObject<UStaticMeshComponent>(World->SpawnActor<AActor>());
	UStaticMesh* Mesh = NewObject<UStaticMesh>();

	EXPECT_TRUE(Component->SetStaticMesh(Mesh));
	EXPECT_FALSE(Component->SetStaticMesh(Mesh));
	EXPECT_EQ(Component->GetStaticMesh(), Mesh);
	EXPECT_TRUE(Component->SetStaticMesh(nullptr));
	EXPECT_EQ(Component->GetStaticMesh(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Which components a trace considers

TEST_F(CollisionWorldTest, NearestBlockingHitWinsWhateverTheSpawnOrder)
{
	// The farther shapes are spawned first, so a trace that stopped at the first component it
	// tried would report the sphere at x 300. The box at x 200 with half size 20 is entered at
	// 180.
	SpawnShape(Sphere(20.f), FTransform(FVector(300, 0, 0)));
	SpawnShape(Capsule(20.f, 40.f), FTransform(FVector(400, 0, 0)));
	UPrimitiveComponent* Nearest = SpawnShape(Box({20, 20, 20}), FTransform(FVector(200, 0, 0)));
	// Spawned last and level with the nearest box, but with radius 20 at y 100 it reaches down
	// only to y 80 and stays clear of the line.
	SpawnShape(Sphere(20.f), FTransform(FVector(200, 100, 0)));

	FHitResult Hit;
	ASSERT_TRUE(Trace(Hit, FVector::ZeroVector, FVector(500, 0, 0)));

	EXPECT_EQ(HitResultComponent(Hit), Nearest);
	EXPECT_NEAR(Hit.Distance, 180.0, HitTolerance);
}

TEST_F(CollisionWorldTest, EqualDistancesGoToTheFirstActorThenTheFirstComponent)
{
	// All three boxes share one place and are entered at x 80, so only the tie rule can tell them
	// apart.
	UPrimitiveComponent* First = SpawnShape(Box({20, 20, 20}), FTransform(FVector(100, 0, 0)));
	// A second component on the same actor tests the order within an actor; the box spawned after
	// it tests the order between actors.
	UBoxComponent* SameActorSecond = NewObject<UBoxComponent>(First->GetOwner());
	SameActorSecond->SetBoxExtent(FVector(20, 20, 20));
	SameActorSecond->SetWorldLocation(FVector(100, 0, 0));
	SpawnShape(Box({20, 20, 20}), FTransform(FVector(100, 0, 0)));

	FHitResult Hit;
	ASSERT_TRUE(Trace(Hit, FVector::ZeroVector, FVector(500, 0, 0)));

	EXPECT_EQ(HitResultComponent(Hit), First);
}

struct FTraceFilterCase
{
	const char* Name;
	std::function<void(UPrimitiveComponent* Near, FCollisionQueryParams& Params, FCollisionResponseParams& Responses)> Setup;
	// False means that the far box is expected, not that the trace misses.
	bool bHitsNear;
};

// Both boxes lie on the line, the far one untouched by the setup. A filtered near box must
// therefore let the trace go on to the far one, which is why a hit is demanded in every row.
TEST_F(CollisionWorldTest, OnlyQueryingBlockersOfCollidingUnignoredActorsAreHit)
{
	const FTraceFilterCase Cases[] = {
		{"Defaults", [](UPrimitiveComponent*, FCollisionQueryParams&, FCollisionResponseParams&) {}, true},
		{"ActorIgnored", [](UPrimitiveComponent* Near, FCollisionQueryParams& Params, FCollisionResponseParams&)
			{ QueryParamsAddIgnoredActor(Params, Near->GetOwner()); }, false},
		{"ActorCollisionOff", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{ Near->GetOwner()->SetActorEnableCollision(false); }, false},
		// Hiding is for the eye only: a hidden actor still blocks.
		{"ActorHidden", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{ Near->GetOwner()->SetActorHiddenInGame(true); }, true},
		{"ChannelIgnored", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{ Near->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore); }, false},
		{"ChannelOverlapped", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{ Near->SetCollisionResponseToChannel(ECC_Visibility, ECR_Overlap); }, false},
		{"BlocksOnlyAnotherChannel", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{
				// Order matters: the call for all channels would wipe out a response set before
				// it.
				Near->SetCollisionResponseToAllChannels(ECR_Ignore);
				Near->SetCollisionResponseToChannel(ECC_Camera, ECR_Block);
			},
			false},
		{"BlocksOnlyTheTraceChannel", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{
				// The counterpart of the row above: the single channel left blocking is the one
				// Trace uses, so the near box is hit again.
				Near->SetCollisionResponseToAllChannels(ECR_Ignore);
				Near->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
			},
			true},
		{"NoCollision", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{ Near->SetCollisionEnabled(ECollisionEnabled::NoCollision); }, false},
		{"QueryOnly", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{ Near->SetCollisionEnabled(ECollisionEnabled::QueryOnly); }, true},
		{"PhysicsOnly", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{ Near->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); }, false},
		{"QueryIgnoresItsObjectType", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams& Responses)
			{
				// Here the query does the refusing, not the component. Only the near box is moved
				// to this object type, so ignoring the type drops it and leaves the far box.
				Near->SetCollisionObjectType(ECC_WorldDynamic);
				Responses.CollisionResponse.SetResponse(ECC_WorldDynamic, ECR_Ignore);
			},
			false},
		{"ComponentDestroyed", [](UPrimitiveComponent* Near, FCollisionQueryParams&, FCollisionResponseParams&)
			{ Near->MarkAsGarbage(); }, false},
	};
	for (const FTraceFilterCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UPrimitiveComponent* Near = SpawnShape(Box({10, 10, 10}), FTransform(FVector(100, 0, 0)));
		UPrimitiveComponent* Far = SpawnShape(Box({10, 10, 10}), FTransform(FVector(300, 0, 0)));
		// Fresh for each case, or an actor or response ignored in one row would carry over to the
		// next.
		FCollisionQueryParams Params;
		FCollisionResponseParams Responses;
		Case.Setup(Near, Params, Responses);

		FHitResult Hit;
		ASSERT_TRUE(Trace(Hit, FVector::ZeroVector, FVector(500, 0, 0), Params, Responses));

		EXPECT_EQ(HitResultComponent(Hit), Case.bHitsNear ? Near : Far);
		Near->GetOwner()->Destroy();
		Far->GetOwner()->Destroy();
	}
}

// A query keeps its first few ignored actors apart from the rest: wherever the count falls, every
// one of them is skipped, once, in the order they were added.
TEST_F(CollisionWorldTest, EveryIgnoredActorIsSkippedHoweverManyAreIgnored)
{
	constexpr int32 NumShapes = 7;
	TArray<AActor*> InRow;
	for (int32 Index = 0; Index < NumShapes; ++Index)
	{
		// The boxes sit at x 100, 150 and so on up to 400, each 20 wide, so they never overlap and
		// their order along the line is their index.
		InRow.Add(SpawnShape(Box({10, 10, 10}), FTransform(FVector(100.0 + 50.0 * Index, 0, 0)))->GetOwner());
	}
	for (const int32 NumIgnored : {1, 4, 5, 6, NumShapes})
	{
		SCOPED_TRACE(NumIgnored);
		FCollisionQueryParams Params;
		for (int32 Index = 0; Index < NumIgnored; ++Index)
		{
			QueryParamsAddIgnoredActor(Params, InRow[Index]);
			// Adds the first actor again in every round. A repeat must not lengthen the list: with
			// 5 ignored, ten calls have to leave five entries.
			QueryParamsAddIgnoredActor(Params, InRow[0]);
		}

		// A shorter list would make the indexing below read past its end, so a wrong size ends the
		// test.
		ASSERT_EQ(Params.GetIgnoredActors().size(), static_cast<size_t>(NumIgnored));
		for (int32 Index = 0; Index < NumIgnored; ++Index)
		{
			EXPECT_EQ(Params.GetIgnoredActors()[Index], InRow[Index]);
		}
		FHitResult Hit;
		// The return value is not checked because the outcome depends on the count: with the whole
		// row ignored nothing is left to hit.
		Trace(Hit, FVector::ZeroVector, FVector(1000, 0, 0), Params);
		// Ignoring the first N leaves the box at index N as the nearest. With 4 ignored that is
		// the one at x 300.
		EXPECT_EQ(HitResultActor(Hit), NumIgnored < NumShapes ? InRow[NumIgnored] : nullptr);
	}
}

// A shape under a root is traced where the root's last move put it, also when it starts taking
// part in queries only after the root moved.
TEST_F(CollisionWorldTest, ChildShapeIsTracedWhereItsMovingRootPutsIt)
{
	for (const bool bQueriesFromTheStart : {true, false})
	{
		SCOPED_TRACE(bQueriesFromTheStart);
		AActor* Actor = World->SpawnActor<AActor>();
		USceneComponent* Root = NewObject<USceneComponent>(Actor);
		Actor->SetRootComponent(Root);
		UBoxComponent* Shape = NewObject<UBoxComponent>(Actor);
		Shape->SetBoxExtent({10, 10, 10});
		Shape->AttachDuringConstruction(Root);
		// The offset of 100 puts the box at z 100 whatever x the root moves to, which is the
		// height both traces below use.
		Shape->SetRelativeLocation(FVector(0, 0, 100));
		if (!bQueriesFromTheStart)
		{
			// In the second pass the box sits out the first two moves, so it cannot have been kept
			// up to date as a query shape during them.
			Shape->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		}
		Actor->SetActorLocation(FVector(200, 0, 0));
		Actor->SetActorLocation(FVector(400, 0, 0));
		// Switched on while the root stands at x 400 and moved once more afterwards, so both the
		// late start and the move after it are covered.
		Shape->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		Actor->SetActorLocation(FVector(600, 0, 0));

		FHitResult Hit;
		EXPECT_TRUE(Trace(Hit, FVector(600, -100, 100), FVector(600, 100, 100)));
		EXPECT_EQ(HitResultComponent(Hit), Shape);
		// The same crossing at x 400, where the box was when its queries were switched on, must
		// find nothing; a hit here would mean a stale position.
		EXPECT_FALSE(Trace(Hit, FVector(400, -100, 100), FVector(400, 100, 100)));
		Actor->Destroy();
	}
}

TEST_F(CollisionWorldTest, MissLeavesAnEmptyResult)
{
	// Reaches from y 90 to 110, so it stands beside the line and the miss is not owed to an empty
	// world.
	SpawnShape(Box({10, 10, 10}), FTransform(FVector(100, 100, 0)));

	FHitResult Hit;
	EXPECT_FALSE(Trace(Hit, FVector::ZeroVector, FVector(500, 0, 0)));

	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(HitResultActor(Hit), nullptr);
	EXPECT_EQ(HitResultComponent(Hit), nullptr);
	// Time is the fraction of the segment travelled, so a miss reads 1, the full length.
	EXPECT_EQ(Hit.Time, 1.f);
	EXPECT_EQ(Hit.TraceEnd, FVector(500, 0, 0));
	// A null world is allowed and reads as a miss.
	EXPECT_FALSE(WorldLineTraceByChannel(nullptr, Hit, FVector::ZeroVector, FVector(500, 0, 0), ECC_Visibility));
}

// A hit may be kept after its actor is gone. The two reader functions then return null, so code
// that stores a hit has to check what they give back each time.
TEST_F(CollisionWorldTest, HitActorReadsNullOnceDestroyed)
{
	UPrimitiveComponent* Shape = SpawnShape(Box({10, 10, 10}), FTransform(FVector(100, 0, 0)));
	FHitResult Hit;
	ASSERT_TRUE(Trace(Hit, FVector::ZeroVector, FVector(500, 0, 0)));

	Shape->GetOwner()->Destroy();

	EXPECT_EQ(HitResultActor(Hit), nullptr);
	EXPECT_EQ(HitResultComponent(Hit), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The content-script trace

TEST(CollisionTraceTypeTest, EachChannelHasItsOwnTraceType)
{
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		SCOPED_TRACE(Channel);
		const ETraceTypeQuery TraceType = CollisionChannelToTraceType(static_cast<ECollisionChannel>(Channel));
		// Trace types follow the channels in order without gaps, channel 0 being TraceTypeQuery1
		// and channel 2 two steps further. Reordering either enum breaks this or the way back
		// checked below.
		EXPECT_EQ(static_cast<int32>(TraceType), static_cast<int32>(TraceTypeQuery1) + Channel);
		EXPECT_EQ(TraceTypeToCollisionChannel(TraceType), static_cast<ECollisionChannel>(Channel));
	}
}

enum class ETraceContext : uint8
{
	// The near shape's component: "self" is the actor that owns it.
	NearComponent,
	// The actor is passed directly, so it is its own "self".
	NearActor,
};

struct FLineTraceSingleCase
{
	const char* Name;
	ECollisionChannel Channel;
	ETraceContext Context;
	// Skips the actor that the context stands for, which in these cases is always the near one.
	bool bIgnoreSelf;
	bool bIgnoreNearInList;
	// As in the filter cases, false expects the far box.
	bool bHitsNear;
};

TEST_F(CollisionWorldTest, LineTraceSingleTracesTheChannelAndSkipsSelfAndTheList)
{
	const FLineTraceSingleCase Cases[] = {
		{"NearBlocksPawn", ECC_Pawn, ETraceContext::NearComponent, false, false, true},
		{"NearDoesNotBlockCamera", ECC_Camera, ETraceContext::NearComponent, false, false, false},
		{"SelfIgnored", ECC_Pawn, ETraceContext::NearComponent, true, false, false},
		{"ActorIgnoresItself", ECC_Pawn, ETraceContext::NearActor, true, false, false},
		{"ActorHitsItselfUnlessIgnored", ECC_Pawn, ETraceContext::NearActor, false, false, true},
		{"NearInIgnoreList", ECC_Pawn, ETraceContext::NearComponent, false, true, false},
	};
	for (const FLineTraceSingleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UPrimitiveComponent* Near = SpawnShape(Box({10, 10, 10}), FTransform(FVector(100, 0, 0)));
		// The near box blocks the pawn channel alone while the far one keeps its default
		// responses, so a camera trace passes the first and stops at the second.
		Near->SetCollisionResponseToAllChannels(ECR_Ignore);
		Near->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
		UPrimitiveComponent* Far = SpawnShape(Box({10, 10, 10}), FTransform(FVector(300, 0, 0)));
		TArray<AActor*> ActorsToIgnore;
		if (Case.bIgnoreNearInList)
		{
			ActorsToIgnore.Add(Near->GetOwner());
		}

		// Actor and component pointers do not convert to one another, so one arm is cast to their
		// shared base to give the conditional a type.
		const UObject* Context =
			Case.Context == ETraceContext::NearActor ? static_cast<const UObject*>(Near->GetOwner()) : Near;
		FHitResult Hit;
		ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(Context, FVector::ZeroVector, FVector(500, 0, 0),
			CollisionChannelToTraceType(Case.Channel), false, ActorsToIgnore, EDrawDebugTrace::ForDuration, Hit,
			Case.bIgnoreSelf));

		EXPECT_EQ(HitResultComponent(Hit), Case.bHitsNear ? Near : Far);
		Near->GetOwner()->Destroy();
		Far->GetOwner()->Destroy();
	}
}

TEST_F(CollisionWorldTest, LineTraceSingleWithoutAWorldHitsNothing)
{
	// Stands right on the line, so a trace that found this world by some other way would hit it
	// and fail the test.
	SpawnShape(Box({10, 10, 10}), FTransform(FVector(100, 0, 0)));
	FHitResult Hit;

	// A mesh made on its own belongs to no world, so this context has none to offer.
	EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingle(NewObject<UStaticMesh>(), FVector::ZeroVector, FVector(500, 0, 0),
		TraceTypeQuery1, false, {}, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(HitResultActor(Hit), nullptr);
}
}
