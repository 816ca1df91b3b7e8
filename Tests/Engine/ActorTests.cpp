/*
 * Checks how actors and their components are configured, destroyed, ticked, listed and placed in a
 * world. The fixture gives a test a new world that has not begun play; a test that needs play
 * calls BeginPlay and then StepFrame to let updates, ticks and timers run. Destruction is looked
 * at in two stages: what changes at the call itself, and what is freed once a frame ends. The
 * placement tests compare exactly where a value should come back as it was stored, and within a
 * tolerance where a parent's transform is worked in.
 */
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "Fixtures/TestSceneActor.h"
#include "Fixtures/TestTickActor.h"
#include "Fixtures/TestTickComponent.h"
#include "Fixtures/TestTimerTarget.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"

#include <functional>
#include <ostream>

namespace
{
// For locations, scales and directions that went through a parent's transform and may carry
// rounding. Values read back as they were set are compared with EXPECT_EQ instead.
constexpr double PlacementTolerance = 1e-9;

// The world is created without beginning play, so a test can set up actors before BeginPlay.
// Actors left over at the end of a test go with the world in TearDown.
class ActorTest : public testing::Test
{
protected:
	void SetUp() override { World = UWorld::CreateWorld("ActorTest"); }
	void TearDown() override { World->DestroyWorld(); }

	UWorld* World = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The class

TEST(ActorClassTest, GameActorsInheritTheEngineConfiguration)
{
	for (UClass* Class : {AActor::StaticClass(), ATestTickActor::StaticClass()})
	{
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config)) << *Class->GetName();
		EXPECT_EQ(Class->GetConfigName(), FName("Engine")) << *Class->GetName();
	}
}

TEST(ActorClassTest, PawnsAreConfiguredWithTheGame)
{
	// A pawn is an actor too, so this name has to replace the "Engine" that AActor carries.
	EXPECT_TRUE(APawn::StaticClass()->HasAnyClassFlags(CLASS_Config));
	EXPECT_EQ(APawn::StaticClass()->GetConfigName(), FName("Game"));
}

// ---------------------------------------------------------------------------------------------
// Destruction

TEST_F(ActorTest, DestroyEndsPlayOnceAndTakesTheActorOutAtOnce)
{
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
	ATestTickActor* Other = World->SpawnActor<ATestTickActor>();
	// Making the actor the outer is enough to make the component one of its own; no register call
	// follows.
	UTestTickComponent* Component = NewObject<UTestTickComponent>(Actor);
	World->BeginPlay();
	FTimerHandle ActorTimer, ComponentTimer;
	// Both timers are due after 0.5 s, well inside the 1 s frame stepped below, so either would
	// fire there if it outlived the actor.
	Actor->ActorTimerManagerAccessor().SetTimer<AActor>(ActorTimer, Actor, &AActor::Destroy, 0.5f);
	World->WorldTimerManagerAccessor().SetTimer<UActorComponent>(ComponentTimer, Component, &UActorComponent::Deactivate, 0.5f);
	const TWeakObjectPtr<AActor> WeakActor(Actor);
	const TWeakObjectPtr<UActorComponent> WeakComponent(Component);
	// Counted outside: the actor's memory is gone once the next frame ends.
	int32 ActorUpdates = 0;
	int32 ComponentTicks = 0;
	Actor->OnFrameUpdate = [&ActorUpdates](float) { ++ActorUpdates; };
	Component->OnTick = [&ComponentTicks](float) { ++ComponentTicks; };

	// The second call has to do nothing: EndPlayReasons must hold a single Destroyed entry, not
	// two.
	Actor->Destroy();
	Actor->Destroy();

	EXPECT_EQ(Actor->EndPlayReasons, (TArray<EEndPlayReason>{EEndPlayReason::Destroyed}));
	EXPECT_FALSE(Component->HasBegunPlay());
	EXPECT_TRUE(Actor->IsActorBeingDestroyed());
	EXPECT_EQ(World->GetActors(), (TArray<AActor*>{Other}));
	// Weak pointers stop resolving at the call, although the memory is still there until a frame
	// ends. The raw pointers may therefore still be read up to StepFrame, but not after it.
	EXPECT_FALSE(WeakActor.IsValid());
	EXPECT_FALSE(WeakComponent.IsValid());
	EXPECT_FALSE(World->WorldTimerManagerAccessor().TimerExists(ActorTimer));
	EXPECT_FALSE(World->WorldTimerManagerAccessor().TimerExists(ComponentTimer));

	World->StepFrame(1.f);
	EXPECT_EQ(ActorUpdates, 0);
	EXPECT_EQ(ComponentTicks, 0);
	// Shows that the frame did run updates, so the zero counts above mean something.
	EXPECT_EQ(Other->FrameUpdates, 1);
}

// Counts the occupied slots of the global object array. Other objects live there as well, so only
// the difference between two counts says anything.
int32 LiveObjects()
{
	return FUObjectArray::Get().GetObjectArrayNumMinusAvailable();
}

// Destroys the same kind of actor once from another actor's update and once between frames. Either
// way the objects must last until the frame ends and be gone after it.
TEST_F(ActorTest, DestroyedActorIsFreedWithWhatIsInsideItWhenTheFrameEnds)
{
	ATestTickActor* Destroyer = World->SpawnActor<ATestTickActor>();
	World->BeginPlay();
	for (const bool bDuringTheFrame : {true, false})
	{
		SCOPED_TRACE(bDuringTheFrame ? "destroyed by an update" : "destroyed between frames");
		const int32 ObjectsBefore = LiveObjects();
		// A root, a child and an object that is not a component.
		ATestSceneActor* Doomed = World->SpawnActor<ATestSceneActor>(ATestSceneActor::StaticClass(), nullptr);
		NewObject<UTestTimerTarget>(Doomed);
		// The four are the actor, its root, its child and the timer target. Later counts rest on
		// this number, so a mismatch stops the test.
		ASSERT_EQ(LiveObjects(), ObjectsBefore + 4);
		// Taken now because the name can no longer be asked of the actor once it is freed.
		const FString Path = Doomed->GetPathName();
		const TWeakObjectPtr<AActor> WeakDoomed(Doomed);
		const TWeakObjectPtr<USceneComponent> WeakChild(Doomed->Child);
		bool bReadInTheTimerPhase = false;
		// The update captures this pass's locals by reference, and Doomed is freed when the frame
		// ends. It is therefore cleared below before another frame is stepped.
		Destroyer->OnFrameUpdate = [&](float)
		{
			if (bDuringTheFrame)
			{
				Doomed->Destroy();
			}
		};
		FTimerHandle Handle;
		// The first delay of 0, not the rate of 1, makes the timer due within the one short frame
		// below. In the first pass the expectation holds only if timers run after actor updates,
		// since the update does the destroying.
		World->WorldTimerManagerAccessor().SetTimer(Handle, [&]()
			{
				// Destroyed, yet still there for the rest of the frame.
				bReadInTheTimerPhase = Doomed->IsActorBeingDestroyed() && Doomed->GetRootComponent() == Doomed->Root;
			},
			1.f, false, 0.f);
		if (!bDuringTheFrame)
		{
			Doomed->Destroy();
			EXPECT_EQ(LiveObjects(), ObjectsBefore + 4) << "kept until a frame ends";
		}

		World->StepFrame(1.f / 60.f);

		EXPECT_TRUE(bReadInTheTimerPhase);
		// Back to the count before the spawn: the object that is not a component has to go too,
		// not just the actor and its two scene components.
		EXPECT_EQ(LiveObjects(), ObjectsBefore);
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, *Path), nullptr);
		// The freed slots go to new objects; the weak pointers still know theirs is gone.
		Destroyer->OnFrameUpdate = nullptr;
		ATestSceneActor* Successor = World->SpawnActor<ATestSceneActor>();
		EXPECT_FALSE(WeakDoomed.IsValid());
		EXPECT_FALSE(WeakChild.IsValid());
		// Frees the successor before the next pass takes its own starting count.
		Successor->Destroy();
		World->StepFrame(1.f / 60.f);
	}
}

// Attachments may cross actors, so freeing one actor must clear the links held by components of
// another. Otherwise a parent pointer or a child list would lead to freed memory.
TEST_F(ActorTest, ComponentsThatStayLetGoOfAttachmentsThatAreFreed)
{
	const FTransform KeptAt(FVector(0.0, 100.0, 0.0));
	const FTransform DoomedAt(FVector(50.0, 0.0, 0.0));
	ATestSceneActor* Kept = World->SpawnActor<ATestSceneActor>(ATestSceneActor::StaticClass(), &KeptAt);
	ATestSceneActor* Doomed = World->SpawnActor<ATestSceneActor>(ATestSceneActor::StaticClass(), &DoomedAt);
	// Across actors both ways: a kept child on a doomed parent, a doomed child on a kept parent.
	Kept->Child->AttachDuringConstruction(Doomed->Root);
	Doomed->Child->AttachDuringConstruction(Kept->Root);
	const FVector KeptChildLocation = Kept->Child->GetComponentLocation();
	// Attaching keeps the relative offset, not the world place: the child is now ChildOffset away
	// from the doomed root at (50, 0, 0), no longer from its own at (0, 100, 0).
	ExpectVectorNear(KeptChildLocation, FVector(50.0, 0.0, 0.0) + ATestSceneActor::ChildOffset, PlacementTolerance);

	Doomed->Destroy();
	World->StepFrame(1.f / 60.f);

	EXPECT_EQ(Kept->Child->GetAttachParent(), nullptr);
	// Losing the parent must not make the child jump; it stays where the parent last put it in the
	// world.
	ExpectVectorNear(Kept->Child->GetComponentLocation(), KeptChildLocation, PlacementTolerance);
	// The kept root's own child left for the doomed root and the doomed child is freed, so nothing
	// may remain in the list.
	EXPECT_TRUE(Kept->Root->GetAttachChildren().IsEmpty());
	// The child is not handed back to its own actor's root, so moving that root by 100 leaves it
	// in place.
	Kept->SetActorLocation(FVector(0.0, 200.0, 0.0));
	ExpectVectorNear(Kept->Child->GetComponentLocation(), KeptChildLocation, PlacementTolerance);
}

TEST_F(ActorTest, ActorNeverBegunIsDestroyedWithoutEndPlay)
{
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();

	// Destroyed before play begins, so BeginPlay must pass it over. The actor can still be read
	// afterwards because no frame is stepped here, and it is freed only when one ends.
	Actor->Destroy();
	World->BeginPlay();

	EXPECT_TRUE(Actor->EndPlayReasons.IsEmpty());
	EXPECT_EQ(Actor->BeginPlayCalls, 0);
}

// ---------------------------------------------------------------------------------------------
// Ticking

enum class ETickEnableCall
{
	None,
	BeforeBeginPlay,
	AfterBeginPlay,
};

// One row of the tick table: the two flags set before play, an optional SetActorTickEnabled call,
// and whether the actor should tick. bCallValue is not read when Call is None.
struct FTickEnableCase
{
	const char* Name;
	bool bCanEverTick;
	bool bStartWithTickEnabled;
	ETickEnableCall Call;
	bool bCallValue;
	bool bExpectTicking;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const FTickEnableCase& Case, std::ostream* Os)
{
	*Os << Case.Name;
}

// ActorTest is already a testing::Test, so the parameter comes in through WithParamInterface
// rather than TestWithParam, which would bring in a second Test base.
class ActorTickEnableTest : public ActorTest, public testing::WithParamInterface<FTickEnableCase>
{
};

TEST_P(ActorTickEnableTest, TicksOnlyWhenItCanAndIsEnabled)
{
	const FTickEnableCase& Case = GetParam();
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
	// Both flags are set after the spawn but before BeginPlay, the last point at which the
	// starting value can still count.
	Actor->PrimaryActorTick.bCanEverTick = Case.bCanEverTick;
	Actor->PrimaryActorTick.bStartWithTickEnabled = Case.bStartWithTickEnabled;
	if (Case.Call == ETickEnableCall::BeforeBeginPlay)
	{
		Actor->SetActorTickEnabled(Case.bCallValue);
	}
	World->BeginPlay();
	if (Case.Call == ETickEnableCall::AfterBeginPlay)
	{
		Actor->SetActorTickEnabled(Case.bCallValue);
	}

	World->StepFrame(0.1f);

	// The getter has to agree with what happens: an actor that can never tick reports false even
	// after SetActorTickEnabled(true).
	EXPECT_EQ(Actor->IsActorTickEnabled(), Case.bExpectTicking);
	EXPECT_EQ(Actor->FrameUpdates, Case.bExpectTicking ? 1 : 0);
}

// An explicit call outranks the starting flag. In EnabledBeforeBeginPlayOverridesStart the flag is
// false and the call passes true, so BeginPlay must not put the flag back, and one update is
// expected. The names double as test name suffixes, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Actor, ActorTickEnableTest,
	testing::Values(FTickEnableCase{"CannotTick", false, true, ETickEnableCall::None, false, false},
		FTickEnableCase{"CannotTickEvenWhenEnabled", false, true, ETickEnableCall::BeforeBeginPlay, true, false},
		FTickEnableCase{"StartsEnabled", true, true, ETickEnableCall::None, false, true},
		FTickEnableCase{"StartsDisabled", true, false, ETickEnableCall::None, false, false},
		FTickEnableCase{"EnabledBeforeBeginPlayOverridesStart", true, false, ETickEnableCall::BeforeBeginPlay, true, true},
		FTickEnableCase{"DisabledBeforeBeginPlayOverridesStart", true, true, ETickEnableCall::BeforeBeginPlay, false, false},
		FTickEnableCase{"EnabledAfterBeginPlay", true, false, ETickEnableCall::AfterBeginPlay, true, true},
		FTickEnableCase{"DisabledAfterBeginPlay", true, true, ETickEnableCall::AfterBeginPlay, false, false}),
	[](const testing::TestParamInfo<FTickEnableCase>& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------------------------
// Components

TEST_F(ActorTest, ComponentsAreListedInCreationOrderAndFoundByClass)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	EXPECT_EQ(Actor->GetComponents(), (TArray<UActorComponent*>{Actor->Root, Actor->Child}));
	// Both classes match the root and the child; the first in creation order wins, and asking for
	// a base class finds components of derived ones.
	EXPECT_EQ(Actor->GetComponentByClass(USceneComponent::StaticClass()), Actor->Root);
	EXPECT_EQ(Actor->GetComponentByClass(UActorComponent::StaticClass()), Actor->Root);
	EXPECT_EQ(Actor->GetComponentByClass(nullptr), nullptr);
	// Not a component class at all.
	EXPECT_EQ(Actor->GetComponentByClass(AActor::StaticClass()), nullptr);
	EXPECT_EQ(Actor->FindComponentByClass<UTestTickComponent>(), nullptr);

	UTestTickComponent* Added = NewObject<UTestTickComponent>(Actor);

	EXPECT_EQ(Added->GetOwner(), Actor);
	EXPECT_EQ(Actor->GetComponents().Last(), Added);
	EXPECT_EQ(Actor->FindComponentByClass<UTestTickComponent>(), Added);
}

TEST_F(ActorTest, OnlyAnOwnedSceneComponentCanBecomeRoot)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	ATestSceneActor* Other = World->SpawnActor<ATestSceneActor>();

	// A component of another actor is refused, and the refusal leaves the current root as it was.
	EXPECT_FALSE(Actor->SetRootComponent(Other->Root));
	EXPECT_EQ(Actor->GetRootComponent(), Actor->Root);

	EXPECT_TRUE(Actor->SetRootComponent(Actor->Child));
	EXPECT_EQ(Actor->GetRootComponent(), Actor->Child);
}

// Four components cover the ways to start: activated with the owner, auto-activation off, unable
// to tick, and created after play began.
TEST_F(ActorTest, ComponentsActivateAndBeginWithTheirOwner)
{
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
	UTestTickComponent* Auto = NewObject<UTestTickComponent>(Actor);
	UTestTickComponent* Manual = NewObject<UTestTickComponent>(Actor);
	Manual->SetAutoActivate(false);
	UTestTickComponent* Cannot = NewObject<UTestTickComponent>(Actor);
	Cannot->PrimaryComponentTick.bCanEverTick = false;
	EXPECT_FALSE(Auto->IsActive());

	World->BeginPlay();
	// Created in a world already playing, with no further call, it must still begin, activate and
	// tick in the very next frame.
	UTestTickComponent* Late = NewObject<UTestTickComponent>(Actor);
	World->StepFrame(0.1f);

	// Beginning play does not depend on being active or able to tick, so Manual and Cannot count
	// one call as well.
	for (UTestTickComponent* Component : {Auto, Manual, Cannot, Late})
	{
		EXPECT_EQ(Component->BeginPlayCalls, 1);
	}
	EXPECT_TRUE(Auto->IsActive());
	EXPECT_TRUE(Late->IsActive());
	EXPECT_FALSE(Manual->IsActive());
	EXPECT_EQ(Auto->Ticks, 1);
	EXPECT_EQ(Late->Ticks, 1);
	EXPECT_EQ(Manual->Ticks, 0);
	EXPECT_EQ(Cannot->Ticks, 0);

	// The states swap before the second frame: Manual goes from 0 ticks to 1, while Auto stays at
	// the 1 it had.
	Manual->SetActive(true);
	Auto->Deactivate();
	World->StepFrame(0.1f);

	EXPECT_EQ(Manual->Ticks, 1);
	EXPECT_EQ(Auto->Ticks, 1);
}

// ---------------------------------------------------------------------------------------------
// Placement

struct FPlacementCase
{
	FVector Location;
	FRotator Rotation;
	FVector Scale;
};

// Values that no round trip through a quaternion or a matrix would give back bit for bit.
constexpr FPlacementCase PlacementCases[] = {
	{FVector(0.1, -0.2, 0.3), FRotator(10.1, 20.2, 30.3), FVector(0.3, 0.7, 1.1)},
	{FVector(123456.789, -98765.4321, 1e-9), FRotator(-89.9, 719.5, -180.0), FVector(2.0)},
	{FVector(-1.0 / 3.0, 2.0 / 3.0, 1e12), FRotator(0.0, -359.99, 0.0), FVector(1e-3, 5.0, 1.0)},
};

// Exact equality demands that the set values themselves are kept. A yaw of 719.5 must come back as
// 719.5, not wrapped to -0.5.
TEST_F(ActorTest, PlacementReadsBackExactlyAsSet)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	for (const FPlacementCase& Case : PlacementCases)
	{
		EXPECT_TRUE(Actor->SetActorLocation(Case.Location));
		EXPECT_TRUE(Actor->SetActorRotation(Case.Rotation));
		Actor->SetActorScale3D(Case.Scale);

		EXPECT_EQ(Actor->GetActorLocation(), Case.Location);
		EXPECT_EQ(Actor->GetActorRotation(), Case.Rotation);
		EXPECT_EQ(Actor->GetActorScale3D(), Case.Scale);
		// Only the location is compared here, because the transform holds its rotation as a
		// quaternion rather than as the angles that were set.
		EXPECT_EQ(Actor->GetActorTransform().GetLocation(), Case.Location);
	}
}

// A move after a turn and a scaling keeps both in the world transform, exactly.
TEST_F(ActorTest, MovingKeepsTheWorldTurnAndScale)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	for (const FPlacementCase& Case : PlacementCases)
	{
		Actor->SetActorRotation(Case.Rotation);
		Actor->SetActorScale3D(Case.Scale);
		// The location goes last, so the transform read below is the one left by a move. From the
		// second case on, the actor also starts from the previous case's placement, and none of
		// that may linger.
		Actor->SetActorLocation(Case.Location);

		const FTransform Transform = Actor->GetActorTransform();
		EXPECT_EQ(Transform.GetRotation(), FQuat(Case.Rotation));
		EXPECT_EQ(Transform.GetScale3D(), Case.Scale);
		EXPECT_EQ(Transform.GetLocation(), Case.Location);
	}
}

TEST_F(ActorTest, TransformPlacementKeepsLocationAndScaleExactly)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	for (const FPlacementCase& Case : PlacementCases)
	{
		const FTransform Transform(Case.Rotation, Case.Location, Case.Scale);

		EXPECT_TRUE(Actor->SetActorTransform(Transform));

		EXPECT_EQ(Actor->GetActorLocation(), Case.Location);
		EXPECT_EQ(Actor->GetActorScale3D(), Case.Scale);
		// The rotation arrives as a quaternion, which cannot tell a yaw of 719.5 from -0.5. It is
		// therefore compared as a rotation within a tolerance, while location and scale must match
		// exactly.
		EXPECT_TRUE(Actor->GetActorRotation().Equals(Case.Rotation, 1e-9)) << Case.Rotation.ToString().ToStdString();
	}
}

// Placement lives in the root component. Without one the setters report false and change nothing,
// and the getters fall back to neutral values, which for the scale is one and not zero.
TEST_F(ActorTest, ActorWithoutRootStaysAtTheOrigin)
{
	AActor* Actor = World->SpawnActor<AActor>();

	EXPECT_FALSE(Actor->SetActorLocation(FVector(1.0, 2.0, 3.0)));
	EXPECT_FALSE(Actor->SetActorRotation(FRotator(0.0, 90.0, 0.0)));
	EXPECT_FALSE(Actor->SetActorTransform(FTransform(FVector(1.0))));
	Actor->SetActorScale3D(FVector(2.0));

	EXPECT_EQ(Actor->GetActorLocation(), FVector::ZeroVector);
	EXPECT_EQ(Actor->GetActorRotation(), FRotator::ZeroRotator);
	EXPECT_EQ(Actor->GetActorScale3D(), FVector::OneVector);
}

TEST_F(ActorTest, AttachedChildFollowsItsParent)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	ExpectVectorNear(Actor->Child->GetComponentLocation(), ATestSceneActor::ChildOffset, PlacementTolerance);

	Actor->SetActorLocation(FVector(100.0, 0.0, 0.0));
	Actor->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	Actor->SetActorScale3D(FVector(2.0));

	// The offset (10, 0, 5), doubled and turned a quarter towards +Y, from (100, 0, 0).
	ExpectVectorNear(Actor->Child->GetComponentLocation(), FVector(100.0, 20.0, 10.0), PlacementTolerance);
	EXPECT_TRUE(Actor->Child->GetComponentRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-9));
	ExpectVectorNear(Actor->Child->GetComponentScale(), FVector(2.0), PlacementTolerance);
	// Forward is +X before turning, so a yaw of 90 points it along +Y.
	ExpectVectorNear(Actor->Child->GetForwardVector(), FVector(0.0, 1.0, 0.0), PlacementTolerance);
	// Moving the parent must not rewrite the child's relative placement, hence the exact
	// comparison.
	EXPECT_EQ(Actor->Child->GetRelativeLocation(), ATestSceneActor::ChildOffset);
}

TEST_F(ActorTest, ChildPlacedInWorldSpaceKeepsItsPlaceUnderTheParent)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	Actor->SetActorLocation(FVector(100.0, 0.0, 0.0));
	Actor->SetActorRotation(FRotator(0.0, 90.0, 0.0));

	Actor->Child->SetWorldLocationAndRotation(FVector(100.0, 50.0, 0.0), FRotator(0.0, 180.0, 0.0));
	Actor->Child->SetWorldScale3D(FVector(3.0));

	// The child is (0, 50, 0) away from its parent in the world. Undoing the parent's quarter turn
	// makes that (50, 0, 0), and the yaw becomes 180 - 90 = 90.
	ExpectVectorNear(Actor->Child->GetRelativeLocation(), FVector(50.0, 0.0, 0.0), PlacementTolerance);
	EXPECT_TRUE(Actor->Child->GetRelativeRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-9));
	ExpectVectorNear(Actor->Child->GetComponentLocation(), FVector(100.0, 50.0, 0.0), PlacementTolerance);
	ExpectVectorNear(Actor->Child->GetComponentScale(), FVector(3.0), PlacementTolerance);

	// The parent keeps its turn, so the relative (50, 0, 0) again points along +Y, now from the
	// origin.
	Actor->SetActorLocation(FVector(0.0, 0.0, 0.0));
	ExpectVectorNear(Actor->Child->GetComponentLocation(), FVector(0.0, 50.0, 0.0), PlacementTolerance);
}

TEST_F(ActorTest, ChildWorldScaleIsTakenRelativeToItsParentsScale)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	Actor->SetActorScale3D(FVector(2.0, 4.0, 0.5));

	Actor->Child->SetWorldScale3D(FVector(3.0));

	// The wanted world scale is divided by the parent's on each axis: 3 / 2 = 1.5, 3 / 4 = 0.75
	// and 3 / 0.5 = 6.
	ExpectVectorNear(Actor->Child->GetRelativeScale3D(), FVector(1.5, 0.75, 6.0), PlacementTolerance);
	ExpectVectorNear(Actor->Child->GetComponentScale(), FVector(3.0), PlacementTolerance);
	EXPECT_EQ(Actor->GetActorScale3D(), FVector(2.0, 4.0, 0.5));
}

TEST_F(ActorTest, AttachmentRefusesLoopsAndMovesBetweenParents)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	USceneComponent* Grandchild = NewObject<USceneComponent>(Actor);
	Grandchild->AttachDuringConstruction(Actor->Child, "Socket");

	// The root under its own grandchild, then a component under itself: either would close a loop,
	// so both calls must leave the attachments as they are.
	Actor->Root->AttachDuringConstruction(Grandchild);
	Actor->Child->AttachDuringConstruction(Actor->Child);

	EXPECT_EQ(Actor->Root->GetAttachParent(), nullptr);
	EXPECT_EQ(Actor->Child->GetAttachParent(), Actor->Root);
	EXPECT_EQ(Grandchild->GetAttachSocketName(), FName("Socket"));

	// Attaching elsewhere removes the component from its old parent's list, adds it after the
	// existing child in the new one, and drops the old socket name because none is given.
	Grandchild->AttachDuringConstruction(Actor->Root);

	EXPECT_TRUE(Actor->Child->GetAttachChildren().IsEmpty());
	EXPECT_EQ(Actor->Root->GetAttachChildren(), (TArray<USceneComponent*>{Actor->Child, Grandchild}));
	EXPECT_EQ(Grandchild->GetAttachSocketName(), FName());
}

// A child reads the transform its parent's last move gives it, worked out in full, however many
// moves it missed and whatever changed in between: its own placement, a child of its own, its parent.
TEST_F(ActorTest, ChildReadsWhatItsParentsLastMoveGivesIt)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();
	ATestSceneActor* Other = World->SpawnActor<ATestSceneActor>();
	USceneComponent* Child = Actor->Child;
	USceneComponent* Grandchild = NewObject<USceneComponent>(Actor);
	// Read before anything else, so that no read of the parent brings the child up to date first.
	const auto ExpectFollows = [](const USceneComponent* Component)
	{
		const FTransform Read = Component->GetComponentTransform();
		// The relative transform is the left factor and so applies first, then the parent's. The
		// comparison is exact, so the component has to arrive at the same bits as this full
		// product.
		const FTransform Expected =
			FTransform(Component->GetRelativeRotation(), Component->GetRelativeLocation(), Component->GetRelativeScale3D())
			* Component->GetAttachParent()->GetComponentTransform();
		EXPECT_EQ(Read.GetLocation(), Expected.GetLocation());
		EXPECT_EQ(Read.GetRotation(), Expected.GetRotation());
		EXPECT_EQ(Read.GetScale3D(), Expected.GetScale3D());
	};
	// The steps run in order on the same actors, each starting from what the one before it left,
	// so they cannot be reordered or run alone without changing what they test.
	const struct
	{
		const char* Name;
		std::function<void()> Change;
	} Steps[] = {
		{"ParentMovedOnce", [&] { Actor->SetActorLocation(FVector(100.0, -20.0, 3.0)); }},
		{"ParentMovedTurnedAndScaledUnread",
			[&]
			{
				// Four changes with no read between them: the child must end up with the last
				// location as well as the turn and the scale.
				Actor->SetActorLocation(FVector(-7.5, 1e6, 0.25));
				Actor->SetActorRotation(FRotator(10.0, 45.0, -30.0));
				Actor->SetActorScale3D(FVector(2.0, 0.5, 3.0));
				Actor->SetActorLocation(FVector(1.0 / 3.0, -2.0, 9.0));
			}},
		{"OwnPlacementThenParentMoved",
			[&]
			{
				Child->SetRelativeLocation(FVector(0.1, 0.2, -0.3));
				Child->SetRelativeRotation(FRotator(0.0, -90.0, 5.0));
				Actor->SetActorLocation(FVector(40.0, 50.0, 60.0));
			}},
		{"GainedAChildThenParentMoved",
			[&]
			{
				Grandchild->AttachDuringConstruction(Child);
				Grandchild->SetRelativeLocation(FVector(0.0, 7.0, 0.0));
				Actor->SetActorLocation(FVector(-1.0, -2.0, -3.0));
				// The grandchild is read before its parent, so an outdated transform has to be
				// brought up to date through two levels.
				ExpectFollows(Grandchild);
			}},
		{"LostItsChildThenParentMoved",
			[&]
			{
				Grandchild->AttachDuringConstruction(Actor->Root);
				Actor->SetActorRotation(FRotator(0.0, 30.0, 0.0));
				Actor->SetActorLocation(FVector(5.0, 5.0, 5.0));
			}},
		{"MovedToAnotherParent",
			[&]
			{
				Child->AttachDuringConstruction(Other->Root);
				// The old parent moves after the child has left it. ExpectFollows measures against
				// the current parent, so any pull from this move would show.
				Actor->SetActorLocation(FVector(1000.0, 0.0, 0.0));
				Other->SetActorLocation(FVector(0.0, -1000.0, 0.5));
			}},
	};
	for (const auto& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Change();
		ExpectFollows(Child);
	}
}

// IsVisible answers for the component's own setting, so a child of a hidden root still reports
// visible until the change is passed down.
TEST_F(ActorTest, VisibilityReachesChildrenOnlyWhenPropagated)
{
	ATestSceneActor* Actor = World->SpawnActor<ATestSceneActor>();

	Actor->Root->SetVisibility(false);
	EXPECT_FALSE(Actor->Root->IsVisible());
	EXPECT_TRUE(Actor->Child->IsVisible());

	// The root is hidden already, so this call changes nothing on it, yet it must still reach the
	// child. Returning early on an unchanged value would break that.
	Actor->Root->SetVisibility(false, true);
	EXPECT_FALSE(Actor->Child->IsVisible());
}
}
