/*
 * Plays whole games without a display and checks the text report they produce. Two small maps are
 * registered, a menu that opens the game level and a game level whose end leads back to the menu.
 * A test parses an input script, seeds the C generator, starts an engine loop and hands both to
 * RunHeadless, which sends report lines and problems to callbacks. The lines are then compared
 * with values worked out from the seed and the timing. The map registry and the two sprites are
 * shared by all tests in the process.
 */
#include "Components/InputComponent.h"
#include "DisplayReport.h"
#include "EngineTestHelpers.h"
#include "Engine/MapRegistry.h"
#include "Engine/World.h"
#include "Fixtures/RunTestDisplay.h"
#include "Fixtures/RunTestPawn.h"
#include "Fixtures/ShownTestComponent.h"
#include "Fixtures/ShownTestSprite.h"
#include "GameFramework/AutoPossessSubsystem.h"
#include "HeadlessRun.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "Kismet/GameplayStatics.h"
#include "LaunchEngineLoop.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
constexpr const TCHAR* MenuMap = "/Game/Tests/RunMenu";
constexpr const TCHAR* GameMap = "/Game/Tests/RunGame";

// Set once by RegisterRunMaps and read each time the game map is built, so the registration must
// come before the first load of that map. The report prints these sprites by their object names.
UShownTestSprite* GHeldSprite = nullptr;
UShownTestSprite* GLostSprite = nullptr;

// Input assets outlive the levels that use them, as content assets do.
struct FInputAssets
{
	explicit FInputAssets(FKey Key)
	{
		Action = NewObject<UInputAction>();
		Context = NewObject<UInputMappingContext>();
		Context->MapKey(Action, Key, FVector2D(1.0, 0.0));
	}
	UInputAction* Action = nullptr;
	UInputMappingContext* Context = nullptr;
};

// Leaves OnAction unset; each map fills it in on the returned pawn with what its key should do.
ARunTestPawn* SpawnPlayerPawn(UWorld* World, const FInputAssets& Input)
{
	ARunTestPawn* Pawn = World->SpawnActor<ARunTestPawn>();
	Pawn->Action = Input.Action;
	Pawn->MappingContext = Input.Context;
	MarkPawnForPlayer(Pawn, 0);
	return Pawn;
}

// The menu starts a run on Enter; in the run, SpaceBar scores 1000.
void RegisterRunMaps()
{
	GHeldSprite = NewObject<UShownTestSprite>(GetTransientPackage(), UShownTestSprite::StaticClass(), "HeartHeld");
	GLostSprite = NewObject<UShownTestSprite>(GetTransientPackage(), UShownTestSprite::StaticClass(), "HeartLost");
	// The captured assets are built once, when the map is registered, so every load of the map
	// uses the same action and mapping context.
	RegisterMap(MenuMap,
		[MenuInput = FInputAssets(EKeys::Enter)](UWorld* World)
		{
			ARunTestPawn* Pawn = SpawnPlayerPawn(World, MenuInput);
			// The callback is stored in the very pawn it points to, so it cannot outlive it.
			Pawn->OnAction = [Pawn]() { UGameplayStatics::OpenLevel(Pawn, GameMap); };
		});
	RegisterMap(GameMap,
		[GameInput = FInputAssets(EKeys::SpaceBar)](UWorld* World)
		{
			ARunTestDisplay* Display = World->SpawnActor<ARunTestDisplay>();
			Display->MenuMap = MenuMap;
			Display->HeldSprite = GHeldSprite;
			Display->LostSprite = GLostSprite;
			SpawnPlayerPawn(World, GameInput)->OnAction = [Display]() { Display->AddPoints(1000); };
		});
}

// Line by line, so a difference reads as text.
void ExpectLines(const TArray<FString>& Actual, const TArray<FString>& Expected)
{
	// A wrong count does not stop the test; the lines both sides have are still compared, which
	// shows where they part.
	EXPECT_EQ(Actual.Num(), Expected.Num());
	for (int32 Index = 0; Index < Actual.Num() && Index < Expected.Num(); ++Index)
	{
		EXPECT_STREQ(*Actual[Index], *Expected[Index]) << "line " << Index + 1;
	}
}

// Finds the settings next to this source file by cutting __FILE__ at its last slash, so the path
// does not depend on the working directory when the compiler is given full paths.
FString RunSettings()
{
	const std::string ThisFile = __FILE__;
	return FString(ThisFile.substr(0, ThisFile.rfind('/'))) + "/SettingsFixtures/HeadlessRun";
}

class HeadlessRunTest : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		// Registered maps stay for the life of the process, so a second pass over the suite, as
		// with --gtest_repeat, must not register them again.
		if (!FindMap(MenuMap))
		{
			RegisterRunMaps();
		}
	}
	// This setting lives outside the fixture, so it is put back to null for the tests that follow.
	void TearDown() override { SetDefaultInputComponentClass(nullptr); }

	struct FRunResult
	{
		EHeadlessRunEnd End = EHeadlessRunEnd::TimeLimit;
		TArray<FString> Lines;
		TArray<FString> Problems;
	};

	// A fresh start, seeded before the game starts as the program does.
	static FRunResult Run(uint32 Seed, const FString& ScriptText, double SecondsLimit)
	{
		FRunResult Result;
		FHeadlessRunSettings Settings;
		Settings.SecondsLimit = SecondsLimit;
		Settings.Layout = GameDisplayLayout();
		FString Error;
		EXPECT_TRUE(ParseInputScript("run.txt", ScriptText, Settings.Script, Error)) << *Error;
		std::srand(Seed);
		FEngineLoop Loop;
		EXPECT_TRUE(Loop.Init(RunSettings(), Error)) << *Error;
		// Both callbacks write into the local result by reference, so the output must not be used
		// after this function returns.
		const FHeadlessRunOutput Output{
			[&Result](const FString& Line) { Result.Lines.Add(Line); },
			[&Result](const FString& Message) { Result.Problems.Add(Message); },
		};
		Result.End = RunHeadless(Loop, Settings, Output);
		return Result;
	}
};

// The run starts at 0.5 s, so its game time is run time less 0.5: at t=k its score has had
// floor((k - 0.5) / 0.4) draws, its time text shows k - 1 whole seconds, and a heart went at each
// even second. The SpaceBar at 3.25 s comes at 2.75 s of the run. The third heart goes at 6 s of the
// run, 6.5 s in, and the menu follows in that frame.
TEST_F(HeadlessRunTest, TheReportShowsTheDisplayEverySecondAndTheSameRunTwice)
{
	constexpr uint32 Seed = 20240607;
	const FString Script = "0.5 Enter\n3.25 SpaceBar\n";
	// Repeats the draws the run will make: same seed, same rand() % 10. This matches only while
	// nothing else in the run draws from the C generator before or between the score draws.
	std::srand(Seed);
	TArray<int32> Draws;
	for (int32 Index = 0; Index < 13; ++Index)
	{
		Draws.Add(std::rand() % 10);
	}
	const auto ScoreAfter = [&Draws](int32 DrawCount, int32 Points)
	{
		int32 Score = Points;
		for (int32 Index = 0; Index < DrawCount; ++Index)
		{
			Score += Draws[Index];
		}
		return Score;
	};
	// Worked from the formula above: t=1 gives 0.5 / 0.4 = 1.25, so 1 draw, and t=6 gives 5.5 /
	// 0.4 = 13.75, so 13 draws.
	const int32 DrawsAt[] = {1, 3, 6, 8, 11, 13};
	// One entry per second. Hearts go from the right: the first is lost by t=3, which is 2.5 s
	// into the run, the second by t=5, which is 4.5 s in.
	const char* HeartsAt[] = {"HeartHeld,HeartHeld,HeartHeld", "HeartHeld,HeartHeld,HeartHeld",
		"HeartHeld,HeartHeld,HeartLost", "HeartHeld,HeartHeld,HeartLost", "HeartHeld,HeartLost,HeartLost",
		"HeartHeld,HeartLost,HeartLost"};
	TArray<FString> Expected;
	FString LastValues;
	for (int32 Second = 1; Second <= 6; ++Second)
	{
		// The key comes at 3.25 s, so t=4 is the first report with the 1000 points and the raised
		// multiplier.
		const bool bScored = Second >= 4;
		LastValues = FString::Printf("time=\"00:%02d\" score=\"%06d\" multiplier=\"%s\" hearts=%s", Second - 1,
			ScoreAfter(DrawsAt[Second - 1], bScored ? 1000 : 0), bScored ? "x1.25" : "x1.00", HeartsAt[Second - 1]);
		Expected.Add(FString::Printf("t=%d map=%s ", Second, GameMap) + LastValues);
	}
	// The end line repeats the values of the t=6 report. A fourteenth draw falls at 5.6 s of the
	// run, but the expected score still has 13.
	Expected.Add("end t=6.50 reason=finished runs=1 " + LastValues);

	const FRunResult First = Run(Seed, Script, 600.0);
	EXPECT_EQ(First.End, EHeadlessRunEnd::Finished);
	ExpectLines(First.Lines, Expected);
	EXPECT_TRUE(First.Problems.IsEmpty());

	// The second run shares the process with the first, so equal lines show that no state carried
	// over changes the report.
	const FRunResult Second = Run(Seed, Script, 600.0);
	ExpectLines(Second.Lines, First.Lines);

	const FRunResult OtherSeed = Run(Seed + 1, Script, 600.0);
	EXPECT_NE(OtherSeed.Lines, First.Lines);
}

struct FStopCase
{
	const char* Name;
	const char* Script;
	double SecondsLimit;
	// The last line up to the display's values.
	const char* EndLine;
	// Counts the reports, one for each whole second, and the end line: an end at 6.50 s gives 6 +
	// 1 = 7.
	int32 Lines;
};

TEST_F(HeadlessRunTest, ARunStopsWhenTheScriptIsPlayedAndTheMenuIsBackOrAtTheLimit)
{
	// A run counts only once it is over, so the one cut off at 3 s leaves runs=0. An event at 6.75
	// s, after the return at 6.5 s, keeps the script unfinished; the program then waits for
	// another return, which never comes, until the limit.
	const FStopCase Cases[] = {
		{"no events: the menu waits", "", 2.0, "end t=2.00 reason=time-limit runs=0 time=- score=- multiplier=- hearts=-,-,-", 3},
		{"the run ends by itself", "0.5 Enter", 600.0, "end t=6.50 reason=finished runs=1 ", 7},
		{"a second run after the first", "0.5 Enter\n7 Enter", 600.0, "end t=13.00 reason=finished runs=2 ", 14},
		{"an event after the return waits for another", "0.5 Enter\n6.75 A", 10.0, "end t=10.00 reason=time-limit runs=1 ", 11},
		{"a press and a release", "0.5 Enter down\n0.75 Enter up", 600.0, "end t=6.50 reason=finished runs=1 ", 7},
		{"the limit cuts a run short", "0.5 Enter", 3.0, "end t=3.00 reason=time-limit runs=0 time=\"00:02\"", 4},
	};
	for (const FStopCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FRunResult Result = Run(1, Case.Script, Case.SecondsLimit);
		// Stops here on a wrong count, so Last() below is not called on an empty array.
		ASSERT_EQ(Result.Lines.Num(), Case.Lines);
		EXPECT_TRUE(Result.Lines.Last().StartsWith(Case.EndLine)) << *Result.Lines.Last();
		EXPECT_EQ(Result.End, FString(Case.EndLine).Find("finished") != INDEX_NONE ? EHeadlessRunEnd::Finished
																				   : EHeadlessRunEnd::TimeLimit);
	}
}

TEST_F(HeadlessRunTest, WithoutAScriptEnterStartsTheRunAtOnce)
{
	// The time limit keeps its default, and no seed is set, so only the end time and reason are
	// checked and not the score.
	FHeadlessRunSettings Settings;
	Settings.Script = DefaultInputScript();
	Settings.Layout = GameDisplayLayout();
	FString Error;
	FEngineLoop Loop;
	ASSERT_TRUE(Loop.Init(RunSettings(), Error)) << *Error;
	TArray<FString> Lines;
	const FHeadlessRunOutput Output{[&Lines](const FString& Line) { Lines.Add(Line); }, [](const FString&) {}};
	EXPECT_EQ(RunHeadless(Loop, Settings, Output), EHeadlessRunEnd::Finished);
	ASSERT_FALSE(Lines.IsEmpty());
	// The run itself lasts six seconds; the other 0.02 s pass before it starts.
	EXPECT_TRUE(Lines.Last().StartsWith("end t=6.02 reason=finished runs=1 ")) << *Lines.Last();
}

TEST_F(HeadlessRunTest, ShownValuesReadEachKindOfProperty)
{
	FString Error;
	FEngineLoop Loop;
	ASSERT_TRUE(Loop.Init(RunSettings(), Error)) << *Error;
	// The game map is loaded directly and no frame is run, so the score still reads 000000.
	ASSERT_TRUE(Loop.LoadMap(GameMap, Error)) << *Error;
	UShownTestComponent* Score = nullptr;
	for (AActor* Actor : Loop.GetWorld()->GetActors())
	{
		for (UActorComponent* Component : Actor->GetComponents())
		{
			if (Component->GetFName() == FName("Text_Score"))
			{
				Score = Cast<UShownTestComponent>(Component);
			}
		}
	}
	ASSERT_NE(Score, nullptr);
	// Quotes and backslashes must come out escaped, or the end of a quoted value in the report
	// would be unclear.
	Score->Caption = "say \"hi\" \\ bye";
	// Each entry has a label, a property name and the components to read it from. Several
	// components give values joined by commas. A missing sprite reads none, while a value that
	// cannot be read is a bare dash.
	const FDisplayLayout Layout = {
		{"text", "Text", {"Text_Score"}},
		{"caption", "Caption", {"Text_Score"}},
		{"sprite", "SourceSprite", {"Sprite_Heart_03", "Text_Score"}},
		{"number", "Count", {"Text_Score"}},
		{"nothing", "Missing", {"Text_Score"}},
		{"absent", "Text", {"Text_Nowhere"}},
	};
	TArray<FString> Values;
	EXPECT_TRUE(ReadShownValues(Loop.GetWorld(), Layout, Values));
	ExpectLines(Values, {"text=\"000000\"", "caption=\"say \\\"hi\\\" \\\\ bye\"", "sprite=HeartHeld,none",
							"number=-", "nothing=-", "absent=-"});

	// The result is false when no listed component is found, yet the values are still filled with
	// dashes. Above, one absent component among found ones did not make it false.
	EXPECT_FALSE(ReadShownValues(Loop.GetWorld(), {{"absent", "Text", {"Text_Nowhere"}}}, Values));
	ExpectLines(Values, {"absent=-"});
	EXPECT_FALSE(ReadShownValues(nullptr, Layout, Values));
	Loop.Exit();
}
}
