/*
 * Drives key events through a local player's enhanced input subsystem and checks which values
 * reach the handlers bound to one action. A test builds an FInputRig, adds contexts from
 * MakeContext, queues key events and steps the world; handlers run inside that step, and the
 * pawn's StartedValues are compared afterwards. The rig has to exist before a context does,
 * because contexts map keys to the rig's own Action. The tests cover press and release order,
 * context priority, keys held while a context is added, handler lifetime and possession.
 */
#include "Components/InputComponent.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Fixtures/InputTestPawn.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
struct FKeyPress
{
	const TCHAR* Key;
	// False is a release, so a full tap takes two entries with the same key.
	bool bPressed;
};

// A local player whose controller possesses a pawn that binds one action, in a playing world.
struct FInputRig
{
	FInputRig()
	{
		// Set before any controller or pawn exists, so that the input components made for them are
		// of the class that offers BindAction. The setting outlives the rig unless the destructor
		// puts it back to null.
		SetDefaultInputComponentClass(UEnhancedInputComponent::StaticClass());
		LocalPlayer = NewObject<UGameInstance>()->CreateLocalPlayer();
		Input = LocalPlayer->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>();
		World = UWorld::CreateWorld("EnhancedInputTest");
		Controller = World->SpawnActor<APlayerController>();
		Controller->SetPlayer(LocalPlayer);
		Controller->InitControllerInputComponent();
		Action = NewObject<UInputAction>();
		Pawn = World->SpawnActor<AInputTestPawn>();
		// Has to precede Possess: the pawn binds whatever ActionToBind holds when it is given its
		// input component, so a later assignment would leave a null action bound.
		Pawn->ActionToBind = Action;
		Controller->Possess(Pawn);
		World->BeginPlay();
	}
	~FInputRig()
	{
		World->DestroyWorld();
		SetDefaultInputComponentClass(nullptr);
	}
	// The destructor destroys World through a raw pointer, so a copied rig would destroy the same
	// world twice.
	FInputRig(const FInputRig&) = delete;
	FInputRig& operator=(const FInputRig&) = delete;

	// Every key maps to the one Action, so the vector given to a key is what tells a test which
	// key or context fired.
	UInputMappingContext* MakeContext(std::initializer_list<std::pair<const TCHAR*, FVector2D>> Keys) const
	{
		UInputMappingContext* Context = NewObject<UInputMappingContext>();
		for (const auto& [Key, Value] : Keys)
		{
			Context->MapKey(Action, Key, Value);
		}
		return Context;
	}

	// The key events reach the subsystem as the platform sends them; the frame processes them.
	void Frame(std::initializer_list<FKeyPress> Presses = {})
	{
		// All presses of one list are queued before the single step and so share a frame. An empty
		// list only advances the world by one frame.
		for (const FKeyPress& Press : Presses)
		{
			Input->InjectKeyEvent(Press.Key, Press.bPressed);
		}
		World->StepFrame(1.f / 60.f);
	}

	ULocalPlayer* LocalPlayer = nullptr;
	UEnhancedInputLocalPlayerSubsystem* Input = nullptr;
	UWorld* World = nullptr;
	APlayerController* Controller = nullptr;
	UInputAction* Action = nullptr;
	AInputTestPawn* Pawn = nullptr;
};

struct FPressCase
{
	const char* Name;
	// One outer entry per frame, holding the events queued before it; an empty inner array is a
	// frame without events.
	TArray<TArray<FKeyPress>> Frames;
	// Values over all frames together, in firing order.
	TArray<FVector2D> Expected;
};

// Started follows a key going from up to down, not the number of press events. Three presses of A
// with no release between them give one Left, while press, release, press within one frame gives
// two.
TEST(EnhancedInputTest, EachPressFiresStartedOnceWithItsMappedValue)
{
	const FVector2D Left(-1.0, 0.0);
	const FVector2D Right(1.0, 0.0);
	const FVector2D Up(0.0, 1.0);
	const FPressCase Cases[] = {
		{"one press", {{{"A", true}}}, {Left}},
		{"held over frames", {{{"A", true}}, {}, {}}, {Left}},
		{"a repeat while held", {{{"A", true}, {"A", true}}, {{"A", true}}}, {Left}},
		{"pressed again after release", {{{"A", true}}, {{"A", false}}, {{"A", true}}}, {Left, Left}},
		{"press, release, press in one frame", {{{"A", true}, {"A", false}, {"A", true}}}, {Left, Left}},
		{"a release alone", {{{"A", false}}}, {}},
		{"an unmapped key", {{{"SpaceBar", true}}}, {}},
		{"two keys in order", {{{"D", true}, {"A", true}}}, {Right, Left}},
		{"a gamepad button", {{{"Gamepad_DPad_Up", true}}}, {Up}},
	};
	for (const FPressCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new rig for each case keeps held keys and recorded values from reaching the next one.
		FInputRig Rig;
		Rig.Input->AddMappingContext(Rig.MakeContext({{"A", Left}, {"D", Right}, {"Gamepad_DPad_Up", Up}}), 0);
		for (const TArray<FKeyPress>& Presses : Case.Frames)
		{
			for (const FKeyPress& Press : Presses)
			{
				// Frame takes an initializer_list, which a TArray does not convert to, so the
				// events are injected here and the frame is run without any.
				Rig.Input->InjectKeyEvent(Press.Key, Press.bPressed);
			}
			Rig.Frame();
		}
		EXPECT_EQ(Rig.Pawn->StartedValues, Case.Expected);
	}
}

TEST(EnhancedInputTest, KeyEventsWaitForTheInputPhase)
{
	FInputRig Rig;
	Rig.Input->AddMappingContext(Rig.MakeContext({{"A", FVector2D(1.0, 0.0)}}), 0);
	Rig.Input->InjectKeyEvent("A", true);
	// The held state changes as soon as the event is injected, while the handler stays silent
	// until the frame runs.
	EXPECT_TRUE(Rig.Input->IsKeyHeld("A"));
	EXPECT_TRUE(Rig.Pawn->StartedValues.IsEmpty());
	Rig.Frame();
	EXPECT_EQ(Rig.Pawn->StartedValues.Num(), 1);
}

TEST(EnhancedInputTest, TheHighestPriorityContextMappingAKeyFiresIt)
{
	FInputRig Rig;
	UInputMappingContext* Low = Rig.MakeContext({{"A", FVector2D(1.0, 0.0)}, {"D", FVector2D(3.0, 0.0)}});
	UInputMappingContext* High = Rig.MakeContext({{"A", FVector2D(2.0, 0.0)}});
	Rig.Input->AddMappingContext(Low, 0);
	Rig.Input->AddMappingContext(High, 1);
	// D is mapped by the lower context only, so it still fires there.
	Rig.Frame({{"A", true}, {"D", true}, {"A", false}, {"D", false}});
	// A is in both contexts and gives only the higher one's 2; D falls through to the lower one's
	// 3. The values keep the order of the presses.
	EXPECT_EQ(Rig.Pawn->StartedValues, (TArray<FVector2D>{FVector2D(2.0, 0.0), FVector2D(3.0, 0.0)}));

	// Adding an active context again moves it, without a second entry.
	Rig.Input->AddMappingContext(Low, 2);
	// Drops the two earlier values. A was released in the previous frame, so the next press counts
	// as a new start.
	Rig.Pawn->StartedValues.Empty();
	Rig.Frame({{"A", true}});
	EXPECT_EQ(Rig.Pawn->StartedValues, (TArray<FVector2D>{FVector2D(1.0, 0.0)}));
	const TArray<FAppliedMappingContext> Applied = Rig.Input->GetAppliedMappingContexts();
	// Stops the test here on a wrong count, before the indexed reads below. The list is expected
	// with the highest priority first.
	ASSERT_EQ(Applied.Num(), 2);
	EXPECT_EQ(Applied[0].MappingContext, Low);
	EXPECT_EQ(Applied[0].Priority, 2);
	EXPECT_EQ(Applied[1].MappingContext, High);
}

TEST(EnhancedInputTest, EqualPrioritiesGoToTheContextAddedFirst)
{
	FInputRig Rig;
	Rig.Input->AddMappingContext(Rig.MakeContext({{"A", FVector2D(1.0, 0.0)}}), 0);
	Rig.Input->AddMappingContext(Rig.MakeContext({{"A", FVector2D(2.0, 0.0)}}), 0);
	Rig.Frame({{"A", true}});
	// A single value also shows that the second context does not fire for the same press.
	EXPECT_EQ(Rig.Pawn->StartedValues, (TArray<FVector2D>{FVector2D(1.0, 0.0)}));
}

struct FHeldKeyCase
{
	const char* Name;
	bool bIgnoreAllPressedKeysUntilRelease;
	// True runs a frame between the press and the context, using up the press while nothing maps
	// A; false leaves it queued.
	bool bProcessPressBeforeAdding;
	// How often A fires before its release; the later counts build on it.
	int32 FiredWhileHeld;
};

TEST(EnhancedInputTest, KeysHeldAsAContextIsAddedWaitForTheirRelease)
{
	const FHeldKeyCase Cases[] = {
		{"press processed before the context", true, true, 0},
		{"press still queued as the context is added", true, false, 0},
		{"without the option, a queued press fires", false, false, 1},
		{"without the option, a press already processed stays spent", false, true, 0},
	};
	for (const FHeldKeyCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FInputRig Rig;
		Rig.Input->InjectKeyEvent("A", true);
		if (Case.bProcessPressBeforeAdding)
		{
			Rig.Frame();
		}
		FModifyContextOptions Options;
		Options.bIgnoreAllPressedKeysUntilRelease = Case.bIgnoreAllPressedKeysUntilRelease;
		Rig.Input->AddMappingContext(Rig.MakeContext({{"A", FVector2D(1.0, 0.0)}, {"D", FVector2D(2.0, 0.0)}}), 0, Options);
		Rig.Frame();
		// A second frame shows that the held key does not fire late either.
		Rig.Frame();
		EXPECT_EQ(Rig.Pawn->StartedValues.Num(), Case.FiredWhileHeld);

		// A key that was up as the context came fires at once; the held one after its release.
		Rig.Frame({{"D", true}});
		EXPECT_EQ(Rig.Pawn->StartedValues.Num(), Case.FiredWhileHeld + 1);
		Rig.Frame({{"A", false}});
		Rig.Frame({{"A", true}});
		// D added one and the new press of A adds another: the queued press without the option
		// goes 1, 2, 3, the other cases 0, 1, 2.
		EXPECT_EQ(Rig.Pawn->StartedValues.Num(), Case.FiredWhileHeld + 2);
	}
}

TEST(EnhancedInputTest, EveryComponentOfTheStackFiresWhileItsHandlersObjectLives)
{
	FInputRig Rig;
	Rig.Input->AddMappingContext(Rig.MakeContext({{"A", FVector2D(1.0, 0.0)}}), 0);
	AInputTestPawn* Listener = Rig.World->SpawnActor<AInputTestPawn>();
	UEnhancedInputComponent* ControllerInput = Cast<UEnhancedInputComponent>(Rig.Controller->InputComponent);
	ASSERT_NE(ControllerInput, nullptr);
	// Bound on the controller's component rather than the pawn's, so one press has to pass through
	// both entries of the stack, the pawn's first.
	ControllerInput->BindAction(Rig.Action, ETriggerEvent::Started, Listener, &AInputTestPawn::OnActionStarted);
	EXPECT_EQ(Rig.Controller->ControllerInputStack(),
		(TArray<UInputComponent*>{Rig.Pawn->GivenInputComponents[0], Rig.Controller->InputComponent}));

	// Kept outside the listener, whose memory may be gone when the count is read for the last
	// time.
	int32 ListenerCalls = 0;
	Listener->OnStarted = [&ListenerCalls]() { ++ListenerCalls; };
	Rig.Frame({{"A", true}, {"A", false}});
	EXPECT_EQ(Rig.Pawn->StartedValues.Num(), 1);
	EXPECT_EQ(ListenerCalls, 1);

	// The first press after it comes while it is destroyed but not yet freed, the second after.
	Listener->Destroy();
	Rig.Frame({{"A", true}, {"A", false}});
	Rig.Frame({{"A", true}});
	// The pawn fires once in each of the three frames, while the listener's count stays at the one
	// call made before Destroy.
	EXPECT_EQ(Rig.Pawn->StartedValues.Num(), 3);
	EXPECT_EQ(ListenerCalls, 1);
}

TEST(EnhancedInputTest, OnlyThePossessedPawnReceivesInput)
{
	FInputRig Rig;
	Rig.Input->AddMappingContext(Rig.MakeContext({{"A", FVector2D(1.0, 0.0)}}), 0);
	AInputTestPawn* First = Rig.Pawn;
	ASSERT_EQ(First->GivenInputComponents.Num(), 1);
	EXPECT_TRUE(First->GivenInputComponents[0]->IsA<UEnhancedInputComponent>());
	EXPECT_EQ(First->GivenInputComponents[0]->GetOwner(), First);
	EXPECT_EQ(First->Controller, Rig.Controller);

	AInputTestPawn* Second = Rig.World->SpawnActor<AInputTestPawn>();
	Second->ActionToBind = Rig.Action;
	Rig.Controller->Possess(Second);
	// Possessing the second pawn has to clear the first one's link, or both could seem to be
	// controlled.
	EXPECT_EQ(First->Controller, nullptr);
	EXPECT_EQ(Second->Controller, Rig.Controller);
	EXPECT_EQ(Rig.Controller->GetPawn(), Second);

	Rig.Frame({{"A", true}});
	EXPECT_TRUE(First->StartedValues.IsEmpty());
	EXPECT_EQ(Second->StartedValues.Num(), 1);
}

TEST(EnhancedInputTest, AControllerTakesAPawnFromItsPreviousController)
{
	FInputRig Rig;
	APlayerController* Other = Rig.World->SpawnActor<APlayerController>();
	Other->Possess(Rig.Pawn);
	EXPECT_EQ(Rig.Pawn->Controller, Other);
	EXPECT_EQ(Rig.Controller->GetPawn(), nullptr);
	// With its pawn taken, the controller keeps only its own component in the stack.
	EXPECT_EQ(Rig.Controller->ControllerInputStack(), (TArray<UInputComponent*>{Rig.Controller->InputComponent}));
}
}
