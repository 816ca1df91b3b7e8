/*
 * Builds actor classes at run time, hangs component nodes on them, then spawns actors and checks
 * the component trees that result. Nodes are added to a class by name, with an optional parent
 * name and a setup callback, and take effect in actors spawned from it or from its subclasses. The
 * tests follow a node from class to actor through inheritance, check how a subclass adjusts
 * components it inherits, and list the nodes that must be turned away. Each test plays in a fresh
 * world that the fixture destroys afterwards.
 */
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EngineTestHelpers.h"
#include "Engine/SimpleConstructionScript.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Fixtures/ContentTestObject.h"
#include "Fixtures/TestSceneActor.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// Content classes live as long as the process, so each one gets a name of its own.
UClass* MakeContentActorClass(UClass* Parent = AActor::StaticClass())
{
	// Shared by the tests of this file, so the first class made is BP_ComponentTest_0_C and the
	// next BP_ComponentTest_1_C, whichever test asks.
	static int32 Counter = 0;
	const FString Name = FString::Printf("BP_ComponentTest_%d_C", Counter++);
	UClass* Class = CreateContentClass(TEXT("/Game/Tests/ContentComponents"), *Name, Parent);
	EXPECT_NE(Class, nullptr);
	return Class;
}

// Walks the actor's components and returns the first with this name, or nullptr when none has it.
// Tests rely on the nullptr to show that a node did not reach an actor.
UActorComponent* FindComponent(const AActor& Actor, FName Name)
{
	for (UActorComponent* Component : Actor.GetComponents())
	{
		if (Component->GetFName() == Name)
		{
			return Component;
		}
	}
	return nullptr;
}

class ContentComponentTest : public testing::Test
{
protected:
	void SetUp() override { World = UWorld::CreateWorld("ContentComponentTest"); }
	void TearDown() override { World->DestroyWorld(); }

	AActor* Spawn(UClass* Class, const FVector& Location = FVector::ZeroVector) const
	{
		const FTransform Transform(Location);
		return World->SpawnActor(Class, &Transform);
	}

	UWorld* World = nullptr;
};

TEST_F(ContentComponentTest, TreeOfARootAndAMeshIsMadeForEveryActorOfTheClass)
{
	UClass* Class = MakeContentActorClass();
	UStaticMesh* Mesh = NewObject<UStaticMesh>(World);
	ASSERT_TRUE(AddContentComponent<USceneComponent>(Class, "DefaultSceneRoot"));
	// The parent is given by name and has to be known to the class already, so the root is added
	// first. The callback sets up the component that each actor gets.
	ASSERT_TRUE(AddContentComponent<UStaticMeshComponent>(Class, "StaticMesh", "DefaultSceneRoot",
		[Mesh](UStaticMeshComponent& Component)
		{
			Component.SetStaticMesh(Mesh);
			Component.SetRelativeLocation(FVector(0.0, 0.0, -10.0));
		}));

	// Two actors in different places show that each gets components of its own rather than sharing
	// one set.
	for (const FVector& Location : {FVector(0.0, 1000.0, 0.0), FVector(0.0, -2400.0, 5.0)})
	{
		const AActor* Actor = Spawn(Class, Location);
		ASSERT_NE(Actor, nullptr);
		USceneComponent* Root = Actor->GetRootComponent();
		ASSERT_NE(Root, nullptr);
		EXPECT_EQ(Root->GetFName(), FName("DefaultSceneRoot"));
		EXPECT_EQ(Actor->GetActorLocation(), Location);
		const auto* MeshComponent = Cast<UStaticMeshComponent>(FindComponent(*Actor, "StaticMesh"));
		ASSERT_NE(MeshComponent, nullptr);
		EXPECT_EQ(MeshComponent->GetAttachParent(), Root);
		EXPECT_EQ(MeshComponent->GetStaticMesh(), Mesh);
		EXPECT_EQ(Actor->FindComponentByClass<UStaticMeshComponent>(), MeshComponent);
		// The offset is relative to the root: an actor at (0, -2400, 5) has its mesh at (0, -2400,
		// -5). World locations are computed through the attachment, hence the tolerance.
		ExpectVectorNear(MeshComponent->GetComponentLocation(), Location + FVector(0.0, 0.0, -10.0), 1e-9);
	}
}

TEST_F(ContentComponentTest, ComponentsJoinTheNativeTreeAndTheTreesOfTheClassesAbove)
{
	UClass* Base = MakeContentActorClass(ATestSceneActor::StaticClass());
	// No parent is named, and the actor class already has a native root, so Arm is expected under
	// that root instead of becoming the root itself.
	ASSERT_TRUE(AddContentComponent<USceneComponent>(Base, "Arm"));
	ASSERT_TRUE(AddContentComponent<UActorComponent>(Base, "Logic"));
	UClass* Child = MakeContentActorClass(Base);
	// Arm is a node of the base class, not of Child; parent names are looked up through the
	// classes above as well.
	ASSERT_TRUE(AddContentComponent<USceneComponent>(Child, "Hand", "Arm"));

	// The cast holds because Child derives from Base, which derives from ATestSceneActor.
	const auto* Actor = static_cast<const ATestSceneActor*>(Spawn(Child));
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetRootComponent(), Actor->Root);
	const auto* Arm = Cast<USceneComponent>(FindComponent(*Actor, "Arm"));
	const auto* Hand = Cast<USceneComponent>(FindComponent(*Actor, "Hand"));
	ASSERT_NE(Arm, nullptr);
	ASSERT_NE(Hand, nullptr);
	EXPECT_EQ(Arm->GetAttachParent(), Actor->Root);
	EXPECT_EQ(Hand->GetAttachParent(), Arm);
	ASSERT_NE(FindComponent(*Actor, "Logic"), nullptr);

	// The native components first, then the base's nodes, then the subclass's.
	TArray<FName> Names;
	for (const UActorComponent* Component : Actor->GetComponents())
	{
		Names.Add(Component->GetFName());
	}
	EXPECT_EQ(Names, TArray<FName>({"Root", "Child", "Arm", "Logic", "Hand"}));

	// The base's actors get only the base's tree.
	const AActor* BaseActor = Spawn(Base);
	// Adding Hand to the subclass must leave the base class untouched.
	EXPECT_EQ(FindComponent(*BaseActor, "Hand"), nullptr);
	EXPECT_NE(FindComponent(*BaseActor, "Arm"), nullptr);
}

TEST_F(ContentComponentTest, InheritedComponentsTakeTheContentClassesDefaults)
{
	UClass* Base = MakeContentActorClass(ATestSceneActor::StaticClass());
	// The callback changes a component the actor inherits instead of adding a node. Base moves it
	// and the subclass below scales it, so an actor of the subclass must show both changes.
	ASSERT_TRUE(SetInheritedComponentDefaults<USceneComponent>(Base, "Child",
		[](USceneComponent& Child) { Child.SetRelativeLocation(FVector(0.0, 50.0, 0.0)); }));
	UClass* Child = MakeContentActorClass(Base);
	ASSERT_TRUE(SetInheritedComponentDefaults<USceneComponent>(Child, "Child",
		[](USceneComponent& Component) { Component.SetRelativeScale3D(FVector(2.0, 2.0, 2.0)); }));
	// Defaults for a component the actor does not have, or of another class, change nothing.
	ASSERT_TRUE(SetInheritedComponentDefaults<USceneComponent>(Child, "Missing", [](USceneComponent&) { ADD_FAILURE(); }));
	// Both calls return true, because the entry itself is well formed. ADD_FAILURE in the
	// callbacks fails the test if a later spawn ever runs one of them.
	ASSERT_TRUE(SetInheritedComponentDefaults<UStaticMeshComponent>(Child, "Root", [](UStaticMeshComponent&) { ADD_FAILURE(); }));

	const auto* BaseActor = static_cast<const ATestSceneActor*>(Spawn(Base));
	EXPECT_EQ(BaseActor->Child->GetRelativeLocation(), FVector(0.0, 50.0, 0.0));
	EXPECT_EQ(BaseActor->Child->GetRelativeScale3D(), FVector(1.0, 1.0, 1.0));
	const auto* ChildActor = static_cast<const ATestSceneActor*>(Spawn(Child, FVector(100.0, 0.0, 0.0)));
	// The location comes from Base and the scale from Child, so the subclass's defaults add to the
	// inherited ones and do not replace them.
	EXPECT_EQ(ChildActor->Child->GetRelativeLocation(), FVector(0.0, 50.0, 0.0));
	EXPECT_EQ(ChildActor->Child->GetRelativeScale3D(), FVector(2.0, 2.0, 2.0));
	// The actor's (100, 0, 0) plus the component's offset (0, 50, 0) gives (100, 50, 0).
	ExpectVectorNear(ChildActor->Child->GetComponentLocation(), FVector(100.0, 50.0, 0.0), 1e-9);
	const auto* NativeActor = static_cast<const ATestSceneActor*>(Spawn(ATestSceneActor::StaticClass()));
	// Actors of the native class keep their built-in offset, so the changes stay with the content
	// classes.
	EXPECT_EQ(NativeActor->Child->GetRelativeLocation(), ATestSceneActor::ChildOffset);

	const auto Nothing = [](USceneComponent&) {};
	// Each of these calls has one bad argument: a native class, no class, no name, or an empty
	// callback.
	EXPECT_FALSE(SetInheritedComponentDefaults<USceneComponent>(ATestSceneActor::StaticClass(), "Child", Nothing));
	EXPECT_FALSE(SetInheritedComponentDefaults<USceneComponent>(nullptr, "Child", Nothing));
	EXPECT_FALSE(SetInheritedComponentDefaults<USceneComponent>(Base, NAME_None, Nothing));
	EXPECT_FALSE(SetInheritedComponentDefaults<USceneComponent>(Base, "Child", {}));
}

TEST_F(ContentComponentTest, BadNodesAreRefused)
{
	UClass* Class = MakeContentActorClass();
	ASSERT_TRUE(AddContentComponent<USceneComponent>(Class, "DefaultSceneRoot"));
	ASSERT_TRUE(AddContentComponent<UActorComponent>(Class, "Logic"));
	UClass* Subclass = MakeContentActorClass(Class);
	UClass* ContentObjectClass = CreateContentClass(TEXT("/Game/Tests/ContentComponents"), TEXT("BP_NotAnActor_C"),
		UContentTestObject::StaticClass());

	struct FCase
	{
		const char* What;
		bool bAdded;
	};
	// The calls run while the array is being filled, in the order written, and the loop only looks
	// at their results. The name Extra can be used again and again because a refused node does not
	// take it.
	const FCase Cases[] = {
		{"native class", AddContentComponent<USceneComponent>(ATestSceneActor::StaticClass(), "Extra")},
		{"content class that is no actor", AddContentComponent<USceneComponent>(ContentObjectClass, "Extra")},
		{"no class", AddContentComponent<USceneComponent>(nullptr, "Extra")},
		{"no name", AddContentComponent<USceneComponent>(Class, NAME_None)},
		{"name taken in the class", AddContentComponent<USceneComponent>(Class, "DefaultSceneRoot")},
		{"name taken in a class above", AddContentComponent<UStaticMeshComponent>(Subclass, "DefaultSceneRoot")},
		{"unknown parent", AddContentComponent<USceneComponent>(Class, "Extra", "Nowhere")},
		{"parent that is no scene component", AddContentComponent<USceneComponent>(Class, "Extra", "Logic")},
		{"component without a place under a parent", AddContentComponent<UActorComponent>(Class, "Extra", "DefaultSceneRoot")},
		{"class that is no component", AddContentComponentNode(Class, "Extra", UStaticMesh::StaticClass(), NAME_None, {})},
		{"no component class", AddContentComponentNode(Class, "Extra", nullptr, NAME_None, {})},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_FALSE(Case.bAdded);
	}

	const AActor* Actor = Spawn(Subclass);
	// DefaultSceneRoot and Logic, both inherited from Class, are the two. A refused node that had
	// left anything behind would raise the count or turn up as Extra.
	EXPECT_EQ(Actor->GetComponents().Num(), 2);
	EXPECT_EQ(FindComponent(*Actor, "Extra"), nullptr);
}
}
