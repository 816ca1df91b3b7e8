/*
 * Attaches input action events to controller classes made at run time and checks which handlers
 * run when a key is pressed. An event ties an action and a trigger to a function of the class by
 * name, and the input component of a controller of that class binds it. Key presses go through the
 * local player's subsystem and stepped frames to the handlers, which write to the fixture's log.
 * The last test lists the events that are turned away when they are added.
 */
#include "EnhancedInputActionDelegateBinding.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EngineTestHelpers.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Fixtures/InputTestPawn.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InputMappingContext.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// Content classes live as long as the process, so each one gets a name of its own.
UClass* MakeContentClass(UClass* Parent)
{
	static int32 Counter = 0;
	UClass* Class = CreateContentClass(TEXT("/Game/Tests/InputEvents"), *FString::Printf("BP_InputEvents_%d_C", Counter++), Parent);
	EXPECT_NE(Class, nullptr);
	return Class;
}

// A local player with a controller of a given class in a playing world, and one key per action.
class EnhancedInputContentEventTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// Has to be set before a controller creates its input component. The setting outlives the
		// world, so TearDown takes it back.
		SetDefaultInputComponentClass(UEnhancedInputComponent::StaticClass());
		LocalPlayer = NewObject<UGameInstance>()->CreateLocalPlayer();
		Input = LocalPlayer->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>();
		World = UWorld::CreateWorld("EnhancedInputContentEventTest");
		Start = NewObject<UInputAction>(World);
		Stop = NewObject<UInputAction>(World);
		UInputMappingContext* Context = NewObject<UInputMappingContext>(World);
		// The two keys give different values, so the log shows which one arrived: SpaceBar has X =
		// 1, Escape has Y = -1.
		Context->MapKey(Start, "SpaceBar", FVector2D(1.0, 0.0));
		Context->MapKey(Stop, "Escape", FVector2D(0.0, -1.0));
		Input->AddMappingContext(Context, 0);
		World->BeginPlay();
	}
	void TearDown() override
	{
		World->DestroyWorld();
		SetDefaultInputComponentClass(nullptr);
	}

	APlayerController* StartController(UClass* Class)
	{
		APlayerController* Controller = World->SpawnActor<APlayerController>(Class);
		// The player is set first, so the controller already has it when its input component is
		// set up.
		Controller->SetPlayer(LocalPlayer);
		Controller->InitControllerInputComponent();
		return Controller;
	}

	void Press(const TCHAR* Key)
	{
		// One frame with the key down and one with it up. Without the release, a second press of
		// the same key would be no new start.
		Input->InjectKeyEvent(Key, true);
		World->StepFrame(1.f / 60.f);
		Input->InjectKeyEvent(Key, false);
		World->StepFrame(1.f / 60.f);
	}

	ULocalPlayer* LocalPlayer = nullptr;
	UEnhancedInputLocalPlayerSubsystem* Input = nullptr;
	UWorld* World = nullptr;
	UInputAction* Start = nullptr;
	UInputAction* Stop = nullptr;
	TArray<FString> Log;
};

TEST_F(EnhancedInputContentEventTest, EventsOfTheControllersClassAndItsBasesRunOnTheirActions)
{
	UClass* Base = MakeContentClass(APlayerController::StaticClass());
	// The handler captures the fixture, but the class lives on after it, so no controller of this
	// class may be used once the test is over.
	ASSERT_NE(AddContentFunction<FInputActionValue>(Base, "OnStart", {TEXT("Value")},
				  [this](UObject*, FInputActionValue Value) { Log.Add(FString::Printf("base start %g", Value.X())); }),
		nullptr);
	ASSERT_TRUE(AddContentInputActionEvent(Base, Start, ETriggerEvent::Started, "OnStart"));
	UClass* Child = MakeContentClass(Base);
	// A handler may leave out the action value; this one takes no parameters and is bound all the
	// same.
	ASSERT_NE(AddContentFunction<>(Child, "OnAnyStart", {}, [this](UObject*) { Log.Add("child start"); }), nullptr);
	ASSERT_NE(AddContentFunction<FInputActionValue>(Child, "OnStop", {TEXT("Value")},
				  [this](UObject*, FInputActionValue Value) { Log.Add(FString::Printf("child stop %g", Value.Y())); }),
		nullptr);
	ASSERT_TRUE(AddContentInputActionEvent(Child, Start, ETriggerEvent::Started, "OnAnyStart"));
	ASSERT_TRUE(AddContentInputActionEvent(Child, Stop, ETriggerEvent::Started, "OnStop"));

	StartController(Child);
	Press("SpaceBar");
	Press("Escape");
	// One press of SpaceBar runs the handlers of both classes, the base's first. Escape is known
	// only to the child, whose handler logs Y, hence -1.
	EXPECT_EQ(Log, TArray<FString>({"base start 1", "child start", "child stop -1"}));
}

TEST_F(EnhancedInputContentEventTest, OnlyTheComponentsOfTheEventsClassBindThem)
{
	UClass* Class = MakeContentClass(APlayerController::StaticClass());
	ASSERT_NE(AddContentFunction<>(Class, "OnStart", {}, [this](UObject*) { Log.Add("start"); }), nullptr);
	ASSERT_TRUE(AddContentInputActionEvent(Class, Start, ETriggerEvent::Started, "OnStart"));

	// A plain controller hears nothing; a pawn possessed by the content controller neither.
	APlayerController* Plain = StartController(APlayerController::StaticClass());
	Press("SpaceBar");
	EXPECT_TRUE(Log.IsEmpty());
	// Removed so that only the content controller is left to answer the next press.
	Plain->Destroy();

	APlayerController* Controller = StartController(Class);
	AInputTestPawn* Pawn = World->SpawnActor<AInputTestPawn>();
	Controller->Possess(Pawn);
	Press("SpaceBar");
	// A single entry: the controller's own component bound the event, and the possessed pawn's did
	// not bind it a second time.
	EXPECT_EQ(Log, TArray<FString>({"start"}));
}

TEST_F(EnhancedInputContentEventTest, EventsThatCannotHandleAnActionAreRefused)
{
	UClass* Class = MakeContentClass(APlayerController::StaticClass());
	// An int32 parameter is neither the action value nor an empty list, so this function exists
	// but cannot serve as a handler.
	ASSERT_NE(AddContentFunction<int32>(Class, "OnCount", {TEXT("Count")}, [](UObject*, int32) {}), nullptr);
	ASSERT_NE(AddContentFunction<>(Class, "OnStart", {}, [](UObject*) {}), nullptr);
	struct FCase
	{
		const char* What;
		UClass* Class;
		const UInputAction* Action;
		FName Function;
	};
	// OnStart is a usable handler of Class, so the case without an action fails for the missing
	// action alone.
	const FCase Cases[] = {
		{"native class", APlayerController::StaticClass(), Start, "OnStart"},
		{"no class", nullptr, Start, "OnStart"},
		{"no action", Class, nullptr, "OnStart"},
		{"missing function", Class, Start, "OnMissing"},
		{"function of other parameters", Class, Start, "OnCount"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_FALSE(AddContentInputActionEvent(Case.Class, Case.Action, ETriggerEvent::Started, Case.Function));
	}
}
}
