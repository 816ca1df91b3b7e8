/*
 * Tests that mesh, material and capsule objects keep what their setters are given in reflected
 * properties, and that a skeletal mesh component collides as a box once it has a mesh.
 * PropertyValue reads a property through the object's class by its string name, so renaming or
 * retyping one breaks these tests even where the getters still work. The fixture gives each test a
 * new world and one actor, which serves as the outer of the components.
 */
#include "Collision/WorldCollision.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"

namespace
{
// A reflected property of Object, read by its name as content and front ends read it.
template <typename T>
const T& PropertyValue(const UObject* Object, const char* Name)
{
	// T has to be the stored type, since the cast is unchecked: object pointers are read as
	// TObjectPtr, not as raw pointers, and sizes as float. The returned reference points into
	// Object, so it lasts no longer than Object does.
	const FProperty* Property = Object->GetClass()->FindPropertyByName(Name);
	EXPECT_NE(Property, nullptr) << Name;
	return *static_cast<const T*>(Property->ContainerPtrToValuePtr(Object));
}

class MeshComponentTest : public testing::Test
{
protected:
	void SetUp() override
	{
		World = UWorld::CreateWorld("MeshComponentTest");
		Owner = World->SpawnActor<AActor>();
	}
	void TearDown() override { World->DestroyWorld(); }

	UWorld* World = nullptr;
	AActor* Owner = nullptr;
};

TEST_F(MeshComponentTest, SkeletalMeshIsHeldInItsReflectedProperty)
{
	USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>(Owner);
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>();
	EXPECT_EQ(PropertyValue<TObjectPtr<USkeletalMesh>>(Component, "SkeletalMeshAsset").Get(), nullptr);
	EXPECT_EQ(PropertyValue<float>(Component, "GlobalAnimRateScale"), 1.f);

	Component->SetSkeletalMeshAsset(Mesh);
	EXPECT_EQ(Component->GetSkeletalMeshAsset(), Mesh);
	EXPECT_EQ(PropertyValue<TObjectPtr<USkeletalMesh>>(Component, "SkeletalMeshAsset").Get(), Mesh);

	Component->SetSkeletalMeshAsset(nullptr);
	EXPECT_EQ(Component->GetSkeletalMeshAsset(), nullptr);
}

TEST_F(MeshComponentTest, SkeletalMeshCollidesAsItsScaledBoxOnlyWithAMesh)
{
	USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>(Owner);
	Owner->SetRootComponent(Component);
	Component->SetWorldTransform(FTransform(FRotator::ZeroRotator, FVector(100.0, 0.0, 0.0), FVector(2.0)));
	FHitResult Hit;
	// The component already lies across the trace, yet without a mesh it has no box to hit.
	EXPECT_FALSE(WorldLineTraceByChannel(World, Hit, FVector::ZeroVector, FVector(200.0, 0.0, 0.0), ECC_Pawn));

	USkeletalMesh* Mesh = NewObject<USkeletalMesh>();
	Mesh->BoxExtent = FVector(10.0, 10.0, 10.0);
	Component->SetSkeletalMeshAsset(Mesh);

	ASSERT_TRUE(WorldLineTraceByChannel(World, Hit, FVector::ZeroVector, FVector(200.0, 0.0, 0.0), ECC_Pawn));
	// The half extent of 10 scaled by 2 is 20, so the near face is at 100 - 20 = 80 from the
	// trace's start at the origin.
	EXPECT_NEAR(Hit.Distance, 80.0, 1e-4);
	EXPECT_EQ(HitResultComponent(Hit), Component);
}

TEST_F(MeshComponentTest, OverlayMaterialIsHeldInItsReflectedProperty)
{
	UStaticMeshComponent* Component = NewObject<UStaticMeshComponent>(Owner);
	UMaterialInstanceConstant* Material = NewObject<UMaterialInstanceConstant>();

	Component->SetOverlayMaterial(Material);
	EXPECT_EQ(Component->GetOverlayMaterial(), Material);
	EXPECT_EQ(PropertyValue<TObjectPtr<UMaterialInterface>>(Component, "OverlayMaterial").Get(), Material);

	Component->SetOverlayMaterial(nullptr);
	EXPECT_EQ(PropertyValue<TObjectPtr<UMaterialInterface>>(Component, "OverlayMaterial").Get(), nullptr);
}

TEST_F(MeshComponentTest, DynamicMaterialIsMadeFromItsParentInsideItsOuter)
{
	UMaterialInstanceConstant* Parent = NewObject<UMaterialInstanceConstant>();

	// Two calls with the same arguments must give two objects, not one shared instance.
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Parent, Owner);
	UMaterialInstanceDynamic* Another = UMaterialInstanceDynamic::Create(Parent, Owner);
	// With neither parent nor outer an instance is still made; it has a null parent and lands in
	// the transient package.
	UMaterialInstanceDynamic* Transient = NewMaterialInstanceDynamic(nullptr, nullptr);

	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->Parent.Get(), Parent);
	EXPECT_EQ(PropertyValue<TObjectPtr<UMaterialInterface>>(Instance, "Parent").Get(), Parent);
	EXPECT_EQ(Instance->GetOuter(), Owner);
	EXPECT_NE(Another, Instance);
	EXPECT_EQ(Transient->Parent.Get(), nullptr);
	EXPECT_EQ(Transient->GetOuter(), GetTransientPackage());
}

TEST_F(MeshComponentTest, CapsuleSizeSetOneValueAtATimeKeepsTheOther)
{
	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(Owner);
	EXPECT_EQ(PropertyValue<float>(Capsule, "CapsuleRadius"), 22.f);
	EXPECT_EQ(PropertyValue<float>(Capsule, "CapsuleHalfHeight"), 44.f);

	// One call sets both sizes, so the value to keep is read back and passed in again: 22 with the
	// new 88, then that 88 with the new 34.
	Capsule->SetCapsuleSize(Capsule->GetUnscaledCapsuleRadius(), 88.f, true);
	EXPECT_EQ(PropertyValue<float>(Capsule, "CapsuleRadius"), 22.f);
	EXPECT_EQ(PropertyValue<float>(Capsule, "CapsuleHalfHeight"), 88.f);
	Capsule->SetCapsuleSize(34.f, Capsule->GetUnscaledCapsuleHalfHeight(), true);
	EXPECT_EQ(PropertyValue<float>(Capsule, "CapsuleRadius"), 34.f);
	EXPECT_EQ(PropertyValue<float>(Capsule, "CapsuleHalfHeight"), 88.f);

	// The same values through the one-value setters, in the other order.
	UCapsuleComponent* Other = NewObject<UCapsuleComponent>(Owner);
	// 34 is below the default half height of 44, so the capsule is no wider than it is tall before
	// the second setter runs.
	Other->SetCapsuleRadius(34.f);
	Other->SetCapsuleHalfHeight(88.f);
	EXPECT_EQ(Other->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_EQ(Other->GetUnscaledCapsuleHalfHeight(), 88.f);
}
}
