#include "Components/InputComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/MapRegistry.h"
#include "Engine/World.h"
#include "Fixtures/RunTestPawn.h"
#include "GameFramework/AutoPossessSubsystem.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "Kismet/GameplayStatics.h"
#include "LaunchEngineLoop.h"
#include "TerminalView.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const TCHAR* RoomMap = "/Game/Tests/TerminalRoom";
constexpr const TCHAR* DoorMap = "/Game/Tests/TerminalDoor";
constexpr const TCHAR* MissingMap = "/Game/Tests/Nowhere";
constexpr double StepSeconds = 1.0 / 60.0;

// The player's one action, on SpaceBar and on Q, for both maps: input assets outlive the levels
// that use them, and the local player keeps the first context it was given.
struct FRoomInput
{
	FRoomInput()
	{
		Action = NewObject<UInputAction>();
		Context = NewObject<UInputMappingContext>();
		Context->MapKey(Action, EKeys::SpaceBar, FVector2D(1.0, 0.0));
		Context->MapKey(Action, EKeys::Q, FVector2D(1.0, 0.0));
	}
	UInputAction* Action = nullptr;
	UInputMappingContext* Context = nullptr;
};

// A text ahead of the default view that shows how often the action fired.
UTextRenderComponent* SpawnCounter(UWorld* World)
{
	AActor* Actor = World->SpawnActor<AActor>();
	UTextRenderComponent* Text = NewObject<UTextRenderComponent>(Actor);
	Actor->SetRootComponent(Text);
	Text->SetText(FText::DisplayTextFromString("presses=0"));
	Text->SetHorizontalAlignment(EHorizTextAligment::EHTA_Center);
	Actor->SetActorLocation(FVector(100.0, 0.0, 0.0));
	return Text;
}

ARunTestPawn* SpawnPlayer(UWorld* World, const FRoomInput& Input)
{
	ARunTestPawn* Pawn = World->SpawnActor<ARunTestPawn>();
	Pawn->Action = Input.Action;
	Pawn->MappingContext = Input.Context;
	MarkPawnForPlayer(Pawn, 0);
	return Pawn;
}

void RegisterTerminalMaps()
{
	const FRoomInput Input;
	RegisterMap(RoomMap,
		[Input](UWorld* World)
		{
			UTextRenderComponent* Counter = SpawnCounter(World);
			SpawnPlayer(World, Input)->OnAction = [Counter, Presses = 0]() mutable
			{ Counter->SetText(FText::DisplayTextFromString(FString::Printf("presses=%d", ++Presses))); };
		});
	RegisterMap(DoorMap,
		[Input](UWorld* World)
		{
			ARunTestPawn* Pawn = SpawnPlayer(World, Input);
			Pawn->OnAction = [Pawn]() { UGameplayStatics::OpenLevel(Pawn, MissingMap); };
		});
}

FString ViewSettings()
{
	const std::string ThisFile = __FILE__;
	return FString(ThisFile.substr(0, ThisFile.rfind('/'))) + "/SettingsFixtures/TerminalView";
}

// What happens at a moment of the fake clock: an input arrives, or the process is held up for
// StallSeconds and nothing arrives.
struct FScreenEvent
{
	double Seconds = 0.0;
	FTerminalInput Input;
	FTerminalSize NewSize;
	double StallSeconds = 0.0;
};

// A screen on a clock of its own: waiting moves the clock on, to the next event or by the whole
// timeout. Each grid shown is kept with the clock and the world's frame count at that moment.
class FFakeScreen final : public ITerminalScreen
{
public:
	struct FShown
	{
		double Seconds = 0.0;
		uint64 Frame = 0;
		FTerminalGrid Grid;
	};

	FFakeScreen(const FEngineLoop& InLoop, TArray<FScreenEvent> InEvents) : Loop(InLoop), Events(std::move(InEvents)) {}

	virtual FTerminalSize GetSize() const override { return Size; }

	virtual std::optional<FTerminalInput> WaitForInput(double TimeoutSeconds) override
	{
		EXPECT_GE(TimeoutSeconds, 0.0);
		if (Next < Events.Num() && Events[Next].Seconds <= Now + TimeoutSeconds)
		{
			const FScreenEvent& Event = Events[Next++];
			Now = std::max(Now, Event.Seconds);
			if (Event.StallSeconds > 0.0)
			{
				Now += Event.StallSeconds;
				return std::nullopt;
			}
			if (Event.Input.Kind == ETerminalInputKind::Resize)
			{
				Size = Event.NewSize;
			}
			return Event.Input;
		}
		Now += TimeoutSeconds;
		if (Now > LastSeconds)
		{
			ADD_FAILURE() << "the view never quit";
			return FTerminalInput{ETerminalInputKind::Character, U'q'};
		}
		return std::nullopt;
	}

	virtual void Present(const FTerminalGrid& Grid) override { Shown.Add({Now, Loop.GetWorld()->GetFrameCounter(), Grid}); }

	double Clock() const { return Now; }

	// The first grid shown at or after Seconds.
	const FShown& ShownAt(double Seconds) const
	{
		const FShown* Found = std::find_if(Shown.begin(), Shown.end(), [Seconds](const FShown& Each) { return Each.Seconds >= Seconds; });
		EXPECT_NE(Found, Shown.end()) << Seconds;
		return Found != Shown.end() ? *Found : Shown.Last();
	}

	FTerminalSize Size{40, 12};
	TArray<FShown> Shown;

private:
	static constexpr double LastSeconds = 60.0;

	const FEngineLoop& Loop;
	TArray<FScreenEvent> Events;
	int32 Next = 0;
	double Now = 0.0;
};

FScreenEvent Key(double Seconds, char32_t Character)
{
	return {Seconds, {ETerminalInputKind::Character, Character}, {}, 0.0};
}

bool Shows(const FTerminalGrid& Grid, const char* Text)
{
	for (int32 Row = 0; Row < Grid.GetHeight(); ++Row)
	{
		if (Grid.RowText(Row).Find(Text) != INDEX_NONE)
		{
			return true;
		}
	}
	return false;
}

class TerminalViewTest : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		if (!FindMap(RoomMap))
		{
			RegisterTerminalMaps();
		}
	}
	void SetUp() override
	{
		FString Error;
		ASSERT_TRUE(Loop.Init(ViewSettings(), Error)) << *Error;
	}
	void TearDown() override { SetDefaultInputComponentClass(nullptr); }

	void Play(FFakeScreen& Screen) { RunTerminalView(Loop, Screen, [&Screen]() { return Screen.Clock(); }); }

	FEngineLoop Loop;
};

TEST_F(TerminalViewTest, StepsFollowTheClockAndEachStepIsRedrawn)
{
	// Half a step past one second: steps at 0, 1/60, ..., 60/60.
	FFakeScreen Screen(Loop, {Key(1.0 + StepSeconds / 2.0, U'q')});
	Play(Screen);

	EXPECT_EQ(Loop.GetWorld()->GetFrameCounter(), 61u);
	ASSERT_EQ(Screen.Shown.Num(), 62);
	EXPECT_EQ(Screen.Shown[0].Frame, 0u);
	for (int32 Index = 1; Index < Screen.Shown.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(Screen.Shown[Index].Frame, static_cast<uint64>(Index));
		EXPECT_NEAR(Screen.Shown[Index].Seconds, (Index - 1) * StepSeconds, 1e-5);
	}
}

TEST_F(TerminalViewTest, KeysAreTappedIntoTheNextFrameAndQQuitsWithoutReachingTheGame)
{
	FFakeScreen Screen(Loop, {Key(0.255, U' '), Key(0.4, U'Q')});
	Play(Screen);

	const FFakeScreen::FShown& Before = Screen.ShownAt(0.25);
	const FFakeScreen::FShown& After = Screen.ShownAt(0.255);
	EXPECT_EQ(After.Frame, Before.Frame + 1);
	EXPECT_TRUE(Shows(Before.Grid, "presses=0"));
	EXPECT_TRUE(Shows(After.Grid, "presses=1"));
	EXPECT_EQ(Loop.GetWorld()->GetFrameCounter(), 24u);
	// The Q that quit is not waiting for the next frame either.
	FString Error;
	ASSERT_TRUE(Loop.Tick(Error)) << *Error;
	EXPECT_TRUE(Shows(ComposeTerminalFrame(Loop, {40, 12}, FString()), "presses=1"));
}

TEST_F(TerminalViewTest, TheWorldFillsTheScreenAboveAStatusLineAndAResizeRedrawsAtOnce)
{
	FScreenEvent Resize{0.1 + StepSeconds / 2.0, {ETerminalInputKind::Resize}, {30, 7}};
	FFakeScreen Screen(Loop, {Resize, Key(0.2, U'q')});
	Play(Screen);

	const FFakeScreen::FShown& First = Screen.Shown[0];
	EXPECT_EQ(First.Grid.GetWidth(), 40);
	EXPECT_EQ(First.Grid.GetHeight(), 12);
	// The text stands on the view's axis: the middle of the eleven rows above the status line.
	EXPECT_STREQ(*First.Grid.RowText(5), *(FString(std::string(16, ' ')) + "presses=0" + std::string(15, ' ')));
	EXPECT_EQ(First.Grid.RowText(11).Find(" /Game/Tests/TerminalRoom  |  Q quits"), 0);

	const FFakeScreen::FShown& Resized = Screen.ShownAt(Resize.Seconds);
	EXPECT_EQ(Resized.Seconds, Resize.Seconds);
	EXPECT_EQ(Resized.Frame, Screen.ShownAt(0.1).Frame);
	EXPECT_EQ(Resized.Grid.GetWidth(), 30);
	EXPECT_EQ(Resized.Grid.GetHeight(), 7);
	EXPECT_TRUE(Shows(Resized.Grid, "presses=0"));
	EXPECT_EQ(Resized.Grid.RowText(6).Find(" /Game/Tests/TerminalRoom"), 0);

	FTerminalGrid Tiny = ComposeTerminalFrame(Loop, {5, 0}, FString());
	EXPECT_EQ(Tiny.GetHeight(), 0);
	Tiny = ComposeTerminalFrame(Loop, {0, 3}, FString());
	EXPECT_STREQ(*Tiny.RowText(2), "");
}

TEST_F(TerminalViewTest, AfterAStallTheViewCatchesUpAFewStepsAndLetsTheRestGo)
{
	FFakeScreen Screen(Loop, {{0.5 + StepSeconds / 2.0, {}, {}, 1.0}, Key(2.0 + StepSeconds / 4.0, U'q')});
	Play(Screen);

	const FFakeScreen::FShown& BeforeStall = Screen.ShownAt(0.5);
	const FFakeScreen::FShown& AfterStall = Screen.ShownAt(0.6);
	EXPECT_EQ(BeforeStall.Frame, 31u);
	EXPECT_EQ(AfterStall.Frame, BeforeStall.Frame + TerminalMaxStepsPerRedraw);
	// Then the clock's pace again, from a step after the stall ended (at 1.508 s): 29 steps before
	// the quit, not the hundred the stall let go.
	EXPECT_EQ(Loop.GetWorld()->GetFrameCounter(), 31u + TerminalMaxStepsPerRedraw + 29u);
}

TEST_F(TerminalViewTest, AMapThatIsNotThereIsShownOnTheStatusLineUntilTheMapChanges)
{
	FString Error;
	ASSERT_TRUE(Loop.LoadMap(DoorMap, Error)) << *Error;
	FFakeScreen Screen(Loop, {Key(0.1, U' '), Key(0.3, U'q')});
	Screen.Size = {160, 12};
	Play(Screen);

	EXPECT_EQ(Loop.GetCurrentMap(), FName(DoorMap));
	const FTerminalGrid& Last = Screen.Shown.Last().Grid;
	EXPECT_EQ(Last.RowText(11).Find(" /Game/Tests/TerminalDoor  |  Q quits  |  OpenLevel: no map is registered as "
									"/Game/Tests/Nowhere; /Game/Tests/TerminalDoor plays on"),
		0);
	EXPECT_EQ(Screen.ShownAt(0.05).Grid.RowText(11).Find("OpenLevel"), INDEX_NONE);
}
}
