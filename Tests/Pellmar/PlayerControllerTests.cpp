/*
 * Checks which mapping context a controller gives its local player's enhanced input when
 * InitControllerInputComponent runs, and what that means for keys already held. Each test gets a
 * new local player, world, move action and context from the fixture, spawns a controller and runs
 * the set-up itself. It then reads the applied contexts from the subsystem, or injects keys, steps
 * frames and reads the values that reached the probe pawn. For the second way the pawn must be
 * possessed and play begun before the keys are injected.
 */
#include "Components/InputComponent.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Fixtures/InputProbePawn.h"
#include "Framework/CustomPlayerController.h"
#include "Framework/CustomPlayerController_InGame.h"
#include "Framework/CustomPlayerController_MainMenu.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// A local player with its input subsystem, a controller of the given class in a world, a pawn
// that binds the run's move action, and a mapping context that maps "A" to it.
class PlayerControllerTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// This setting outlives the fixture. It is made before a controller is spawned, and
		// TearDown puts it back to null so that later tests do not inherit it.
		SetDefaultInputComponentClass(UEnhancedInputComponent::StaticClass());
		LocalPlayer = NewObject<UGameInstance>()->CreateLocalPlayer();
		Input = LocalPlayer->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>();
		// A fatal failure in SetUp keeps the test body from running, so the tests use Input
		// without checking it.
		ASSERT_NE(Input, nullptr);
		World = UWorld::CreateWorld("PlayerControllerTest");
		MoveAction = NewObject<UInputAction>();
		Context = NewObject<UInputMappingContext>();
		Context->MapKey(MoveAction, "A", FVector2D(-1.0, 0.0));
	}
	void TearDown() override
	{
		World->DestroyWorld();
		SetDefaultInputComponentClass(nullptr);
	}

	// Leaves the set-up to the caller, so that a test can possess a pawn or press a key before
	// InitControllerInputComponent runs.
	ACustomPlayerController* SpawnController(UClass* Class, UPlayer* Player, UInputMappingContext* MappingContext)
	{
		ACustomPlayerController* Controller = World->SpawnActor<ACustomPlayerController>(Class);
		Controller->SetPlayer(Player);
		Controller->DefaultMappingContext = MappingContext;
		return Controller;
	}

	// Possesses a probe pawn and begins play, so that the player's input reaches the pawn.
	AInputProbePawn* PossessProbe(ACustomPlayerController* Controller)
	{
		AInputProbePawn* Pawn = World->SpawnActor<AInputProbePawn>();
		// Named before Possess, because a pawn sets up its input bindings as it is possessed.
		Pawn->ActionToBind = MoveAction;
		Controller->Possess(Pawn);
		World->BeginPlay();
		return Pawn;
	}

	void Frame() { World->StepFrame(1.f / 60.f); }

	ULocalPlayer* LocalPlayer = nullptr;
	UEnhancedInputLocalPlayerSubsystem* Input = nullptr;
	UWorld* World = nullptr;
	UInputAction* MoveAction = nullptr;
	UInputMappingContext* Context = nullptr;
};

TEST_F(PlayerControllerTest, WithoutAMappingContextOnlyTheBaseSetUpRuns)
{
	for (UClass* Class : {ACustomPlayerController_InGame::StaticClass(), ACustomPlayerController_MainMenu::StaticClass(),
			 ACustomPlayerController::StaticClass()})
	{
		SCOPED_TRACE(*Class->GetName());
		// The property starts null: only content sets it.
		ACustomPlayerController* Controller = World->SpawnActor<ACustomPlayerController>(Class);
		// SpawnController is not used here, since it would assign the property whose starting
		// value is tested.
		Controller->SetPlayer(LocalPlayer);
		EXPECT_EQ(Controller->DefaultMappingContext.Get(), nullptr);
		Controller->InitControllerInputComponent();
		ASSERT_NE(Controller->InputComponent, nullptr);
		EXPECT_TRUE(Controller->InputComponent->IsA<UEnhancedInputComponent>());
		// One subsystem serves all three passes, so a context added by an earlier class would
		// still show here.
		EXPECT_TRUE(Input->GetAppliedMappingContexts().IsEmpty());
	}
}

struct FNoLocalInputCase
{
	const char* Name;
	// The lambdas capture nothing, so they convert to this plain pointer, and each player is made
	// only when its case runs.
	UPlayer* (*MakePlayer)();
};

TEST_F(PlayerControllerTest, WithoutALocalPlayersInputNothingIsAdded)
{
	const FNoLocalInputCase Cases[] = {
		{"no player", []() -> UPlayer* { return nullptr; }},
		{"a player that is not local", []() { return NewObject<UPlayer>(); }},
		{"a local player that has not joined, so has no subsystems",
			[]() -> UPlayer* { return NewObject<ULocalPlayer>(); }},
	};
	for (const FNoLocalInputCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A real context is passed, so the missing local input is the only reason for nothing to
		// be added.
		ACustomPlayerController* Controller = SpawnController(ACustomPlayerController_InGame::StaticClass(), Case.MakePlayer(), Context);
		Controller->InitControllerInputComponent();
		EXPECT_NE(Controller->InputComponent, nullptr);
		// Input belongs to the fixture's LocalPlayer, which none of these controllers was given.
		EXPECT_TRUE(Input->GetAppliedMappingContexts().IsEmpty());
	}
}

TEST_F(PlayerControllerTest, EachVariantAddsItsContextAtPriorityZeroWithTheOptionDefaults)
{
	for (UClass* Class : {ACustomPlayerController_InGame::StaticClass(), ACustomPlayerController_MainMenu::StaticClass(),
			 ACustomPlayerController::StaticClass()})
	{
		SCOPED_TRACE(*Class->GetName());
		// A new context for each class, so that the entry of an earlier pass cannot satisfy the
		// checks. Entries pile up over the loop, which is why the last one is read.
		UInputMappingContext* OwnContext = NewObject<UInputMappingContext>();
		SpawnController(Class, LocalPlayer, OwnContext)->InitControllerInputComponent();
		const TArray<FAppliedMappingContext> Applied = Input->GetAppliedMappingContexts();
		ASSERT_FALSE(Applied.IsEmpty());
		EXPECT_EQ(Applied.Last().MappingContext, OwnContext);
		EXPECT_EQ(Applied.Last().Priority, 0);
		EXPECT_TRUE(Applied.Last().Options.bIgnoreAllPressedKeysUntilRelease);
		EXPECT_FALSE(Applied.Last().Options.bForceImmediately);
		EXPECT_FALSE(Applied.Last().Options.bNotifyUserSettings);
	}
}

TEST_F(PlayerControllerTest, AKeyHeldAsTheContextIsAddedWaitsForItsRelease)
{
	ACustomPlayerController* Controller = SpawnController(ACustomPlayerController_InGame::StaticClass(), LocalPlayer, Context);
	AInputProbePawn* Pawn = PossessProbe(Controller);
	EXPECT_EQ(Pawn->Controller, Controller);
	// Pressed before the set-up, so the key is already down when the context arrives.
	Input->InjectKeyEvent("A", true);

	Controller->InitControllerInputComponent();
	Frame();
	// A second frame shows that the press is held back, not just one frame late.
	Frame();
	EXPECT_TRUE(Pawn->StartedValues.IsEmpty());

	Input->InjectKeyEvent("A", false);
	// The release gets a frame of its own, so that the next press counts as a new one.
	Frame();
	Input->InjectKeyEvent("A", true);
	Frame();
	EXPECT_EQ(Pawn->StartedValues, (TArray<FVector2D>{FVector2D(-1.0, 0.0)}));
}

TEST_F(PlayerControllerTest, ASecondSetUpAddsTheContextAgain)
{
	ACustomPlayerController* Controller = SpawnController(ACustomPlayerController_MainMenu::StaticClass(), LocalPlayer, Context);
	AInputProbePawn* Pawn = PossessProbe(Controller);
	Controller->InitControllerInputComponent();
	UInputComponent* FirstInputComponent = Controller->InputComponent;

	// A press not yet processed as the set-up runs again is held then, so it waits for its release.
	Input->InjectKeyEvent("A", true);
	Controller->InitControllerInputComponent();
	Frame();
	EXPECT_TRUE(Pawn->StartedValues.IsEmpty());
	EXPECT_EQ(Controller->InputComponent, FirstInputComponent);
	// Adding the same context again leaves one entry, not two.
	ASSERT_EQ(Input->GetAppliedMappingContexts().Num(), 1);
	EXPECT_EQ(Input->GetAppliedMappingContexts()[0].Priority, 0);

	// The property is read again each time.
	UInputMappingContext* Replacement = NewObject<UInputMappingContext>();
	Replacement->MapKey(MoveAction, "D", FVector2D(1.0, 0.0));
	Controller->DefaultMappingContext = Replacement;
	Controller->InitControllerInputComponent();
	// A different context joins the first instead of replacing it, so both are now applied.
	ASSERT_EQ(Input->GetAppliedMappingContexts().Num(), 2);
	EXPECT_EQ(Input->GetAppliedMappingContexts()[1].MappingContext, Replacement);
	Input->InjectKeyEvent("D", true);
	Frame();
	// D was up when its context was added, so it starts at once. A is still held from before and
	// adds no value.
	EXPECT_EQ(Pawn->StartedValues, (TArray<FVector2D>{FVector2D(1.0, 0.0)}));
}
}
