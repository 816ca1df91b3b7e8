/*
 * Tests the path of a beat from a playing music graph to a watching delegate: the audio component
 * plays a UMetaSoundSource, stepping the world advances it, and the output subsystem passes each
 * changed value as an FMetaSoundOutput to the bound listener method. The listener records values
 * and world clock times, which the tests compare with the tempo of the tracks. The first two tests
 * cover the value type and the delegate alone, without a world. In the fixture tests time moves
 * through StepSeconds, and loops over cases clear the records they check on each pass.
 */
#include "MetaSoundTestListener.h"

#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "MetasoundOutput.h"
#include "MetasoundOutputSubsystem.h"
#include "MetasoundOutputValueChanged.h"
#include "MetasoundSource.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace
{
// One output and what it must report about itself. Validity and type name are separate: an output
// made from a type name alone knows its type but is not valid until it holds a value.
struct FOutputCase
{
	const TCHAR* Label;
	FMetaSoundOutput Output;
	bool bValid;
	FName DataTypeName;
	// Which of Int32, String, Float, Bool the value reads as, or -1 for none.
	int32 HeldType;
};

TEST(MetaSoundOutputTest, HoldsAtMostOneValueOfItsDataType)
{
	const FOutputCase Cases[] = {
		{"integer", FMetaSoundOutput::Make(int32(7)), true, "Int32", 0},
		{"string", FMetaSoundOutput::Make(FString("M")), true, "String", 1},
		{"float", FMetaSoundOutput::Make(1.5f), true, "Float", 2},
		{"bool", FMetaSoundOutput::Make(true), true, "Bool", 3},
		{"nothing", FMetaSoundOutput(), false, NAME_None, -1},
		{"typed, no value yet", FMetaSoundOutput(FName("Int32")), false, "Int32", -1},
	};
	for (const FOutputCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		EXPECT_EQ(Case.Output.IsValid(), Case.bValid);
		EXPECT_EQ(Case.Output.GetDataTypeName(), Case.DataTypeName);
		// These starting values differ from the ones held in the cases, so a Get of the wrong type
		// that wrote to its argument would show below.
		int32 Int = -1;
		FString String("untouched");
		float Float = -1.f;
		bool bBool = false;
		// Each output is read as all four types, and at most one read may succeed: there is no
		// conversion, so the integer 7 does not read as a float or a bool.
		EXPECT_EQ(Case.Output.Get(Int), Case.HeldType == 0);
		EXPECT_EQ(Case.Output.Get(String), Case.HeldType == 1);
		EXPECT_EQ(Case.Output.Get(Float), Case.HeldType == 2);
		EXPECT_EQ(Case.Output.Get(bBool), Case.HeldType == 3);
		EXPECT_EQ(Int, Case.HeldType == 0 ? 7 : -1);
		EXPECT_EQ(String, Case.HeldType == 1 ? FString("M") : FString("untouched"));
		EXPECT_EQ(Float, Case.HeldType == 2 ? 1.5f : -1.f);
		EXPECT_EQ(bBool, Case.HeldType == 3);
	}
}

TEST(MetaSoundOutputDelegateTest, BindingReplacesTheLastAndComparesByObjectAndMethod)
{
	UMetaSoundTestListener* First = NewObject<UMetaSoundTestListener>();
	UMetaSoundTestListener* Second = NewObject<UMetaSoundTestListener>();
	FOnMetasoundOutputValueChanged Delegate;
	EXPECT_FALSE(Delegate.ExecuteIfBound("Beat", FMetaSoundOutput::Make(int32(1))));

	Delegate.BindUObject(First, &UMetaSoundTestListener::OnOutputChanged);
	// A delegate holds one binding, so this one displaces First, which must then receive nothing.
	Delegate.BindUObject(Second, &UMetaSoundTestListener::OnOutputChanged);
	EXPECT_TRUE(Delegate.ExecuteIfBound("Beat", FMetaSoundOutput::Make(int32(1))));
	EXPECT_TRUE(First->Outputs.IsEmpty());
	EXPECT_EQ(Second->OutputNames, (TArray<FName>{"Beat"}));

	FOnMetasoundOutputValueChanged SameAgain;
	SameAgain.BindUObject(Second, &UMetaSoundTestListener::OnOutputChanged);
	FOnMetasoundOutputValueChanged OtherMethod;
	OtherMethod.BindUObject(Second, &UMetaSoundTestListener::OnOtherOutputChanged);
	FOnMetasoundOutputValueChanged OtherObject;
	OtherObject.BindUObject(First, &UMetaSoundTestListener::OnOutputChanged);
	// Equality looks at the bound object and method, not at the delegate instance. UnwatchOutput
	// relies on this kind of match to find a watch from a delegate passed in again.
	const FOnMetasoundOutputValueChanged Copy = Delegate;
	EXPECT_TRUE(Copy == Delegate);
	EXPECT_TRUE(SameAgain == Delegate);
	EXPECT_FALSE(OtherMethod == Delegate);
	EXPECT_FALSE(OtherObject == Delegate);
	EXPECT_FALSE(FOnMetasoundOutputValueChanged() == Delegate);
	EXPECT_TRUE(FOnMetasoundOutputValueChanged() == FOnMetasoundOutputValueChanged());

	// The object is held weakly: once it is gone the binding calls nothing.
	Second->MarkAsGarbage();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound("Beat", FMetaSoundOutput::Make(int32(2))));
	// The count stays at the one call made before the object was marked as garbage.
	EXPECT_EQ(Second->Outputs.Num(), 1);
}

// Builds a begun world with its output subsystem, a listener and an audio component for each test.
// OnChanged and OnOtherChanged bind two methods of the same listener, so a test can tell two
// watches apart by which record grows.
class MetaSoundTest : public testing::Test
{
protected:
	// Exact in binary, so beats fall on the ends of frames and times compare exactly.
	static constexpr float FrameSeconds = 1.f / 64.f;

	void SetUp() override
	{
		// The counter lives as long as the process, so the world of each test gets a name of its
		// own.
		static int32 NumWorlds = 0;
		World = UWorld::CreateWorld(FName(*FString::Printf("MetaSoundTestWorld%d", NumWorlds++)));
		World->BeginPlay();
		Subsystem = World->SubsystemCollectionLookup<UMetaSoundOutputSubsystem>();
		ASSERT_NE(Subsystem, nullptr);
		Listener = NewObject<UMetaSoundTestListener>(World);
		Listener->World = World;
		Component = NewObject<UAudioComponent>(World);
		OnChanged.BindUObject(Listener, &UMetaSoundTestListener::OnOutputChanged);
		OnOtherChanged.BindUObject(Listener, &UMetaSoundTestListener::OnOtherOutputChanged);
	}

	void TearDown() override { World->DestroyWorld(); }

	// The order of Tracks matters: playback starts with the first one, and a track's position is
	// the number the "Track" input takes.
	UMetaSoundSource* NewMusic(std::initializer_list<FMetaSoundBeatTrack> Tracks) const
	{
		UMetaSoundSource* Music = NewObject<UMetaSoundSource>(World);
		Music->BeatOutputName = "Beat";
		Music->TrackInputName = "Track";
		Music->PlayNextInputName = "PlayNext";
		for (const FMetaSoundBeatTrack& Track : Tracks)
		{
			Music->Tracks.Add(Track);
		}
		return Music;
	}

	void Play(USoundBase* Sound) const
	{
		Component->SetSound(Sound);
		Component->Play();
	}

	// Each call adds a further watch, even with equal arguments, so a test that loops has to
	// unwatch before it calls this again.
	void Watch() const { EXPECT_TRUE(Subsystem->WatchOutput(Component, "Beat", OnChanged)); }

	void StepSeconds(double Seconds, float Frame = FrameSeconds) const
	{
		// Rounds to the nearest whole frame, so a quotient a hair below an integer does not lose a
		// frame. A time between frames is shortened or stretched: 1.6 s at 1/64 s is 102.4, so 102
		// frames or 1.59375 s run.
		const int32 Frames = static_cast<int32>(std::lround(Seconds / Frame));
		for (int32 Index = 0; Index < Frames; ++Index)
		{
			World->StepFrame(Frame);
		}
	}

	// Seconds from each report to the next.
	TArray<double> ReportGaps() const
	{
		// N reports give N - 1 gaps, so none or a single report gives an empty array.
		TArray<double> Gaps;
		for (int32 Index = 1; Index < Listener->Times.Num(); ++Index)
		{
			Gaps.Add(Listener->Times[Index] - Listener->Times[Index - 1]);
		}
		return Gaps;
	}

	UWorld* World = nullptr;
	UMetaSoundOutputSubsystem* Subsystem = nullptr;
	UMetaSoundTestListener* Listener = nullptr;
	UAudioComponent* Component = nullptr;
	FOnMetasoundOutputValueChanged OnChanged;
	FOnMetasoundOutputValueChanged OnOtherChanged;
};

TEST_F(MetaSoundTest, IntegerBeatKeepsItsTempoOverAMinute)
{
	Play(NewMusic({{0.4286f, EMetaSoundBeatOutput::Int32, ""}}));
	Watch();

	// The beat interval is about 25.7 of these frames. Rounding each interval up to 26 frames
	// would drift and give 139 beats in the minute; the 140 expected here need beats timed from
	// the tempo itself. The next one would be due at 140 * 0.4286 = 60.004 s, just too late.
	StepSeconds(60.0, 1.f / 60.f);

	// Beats at 0, 0.4286, ... up to 139 intervals: 59.9 s.
	ASSERT_EQ(Listener->Outputs.Num(), 140);
	for (int32 Index = 0; Index < Listener->Outputs.Num(); ++Index)
	{
		int32 Value = 0;
		ASSERT_TRUE(Listener->Outputs[Index].Get(Value));
		EXPECT_EQ(Value, Index + 1);
		EXPECT_EQ(Listener->OutputNames[Index], FName("Beat"));
		EXPECT_EQ(Listener->Outputs[Index].GetDataTypeName(), FName("Int32"));
	}
}

TEST_F(MetaSoundTest, StringBeatReadsMOnTheBeatAndTheOffBeatTextHalfWay)
{
	for (const TCHAR* OffBeatText : {"", "-"})
	{
		SCOPED_TRACE(OffBeatText);
		Listener->Outputs.Empty();
		Listener->Times.Empty();
		// The world clock runs on from pass to pass, so times are compared relative to the start
		// of this playback.
		const double Start = World->WorldClockSeconds;
		Play(NewMusic({{0.5f, EMetaSoundBeatOutput::String, OffBeatText}}));
		Watch();

		StepSeconds(1.6);

		TArray<FString> Values;
		TArray<double> Times;
		for (int32 Index = 0; Index < Listener->Outputs.Num(); ++Index)
		{
			FString Value;
			EXPECT_TRUE(Listener->Outputs[Index].Get(Value));
			Values.Add(Value);
			Times.Add(Listener->Times[Index] - Start);
		}
		// With a beat every 0.5 s the text changes every 0.25 s. The run ends before 1.75 s, so
		// the "M" of 1.5 s is the last change.
		EXPECT_EQ(Values, (TArray<FString>{"M", OffBeatText, "M", OffBeatText, "M", OffBeatText, "M"}));
		// The beat at the start shows after the first frame.
		EXPECT_EQ(Times, (TArray<double>{FrameSeconds, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5}));
		// Without this the watch would live on, and the next pass would record every change twice.
		EXPECT_TRUE(Subsystem->UnwatchOutput(Component, "Beat", OnChanged));
	}
}

// Expected and Times run in parallel: entry by entry, a value and the time, counted from the start
// of playback, at which it is reported.
struct FLongFrameCase
{
	const TCHAR* Label;
	EMetaSoundBeatOutput OutputType;
	TArray<FMetaSoundOutput> Expected;
	TArray<double> Times;
};

TEST_F(MetaSoundTest, FrameLongerThanABeatReportsEveryChangeInOrder)
{
	const FMetaSoundOutput M = FMetaSoundOutput::Make(FString("M"));
	const FMetaSoundOutput Off = FMetaSoundOutput::Make(FString("-"));
	auto Beat = [](int32 Count) { return FMetaSoundOutput::Make(Count); };
	// Beats every 0.25 s in frames of 0.5 s: the beats at 0, 0.25 and 0.5 all come in the first
	// frame's audio phase, those at 0.75 and 1.0 in the second's.
	const FLongFrameCase Cases[] = {
		{"integer", EMetaSoundBeatOutput::Int32, {Beat(1), Beat(2), Beat(3), Beat(4), Beat(5)},
			{0.5, 0.5, 0.5, 1.0, 1.0}},
		{"string", EMetaSoundBeatOutput::String, {M, Off, M, Off, M, Off, M, Off, M},
			{0.5, 0.5, 0.5, 0.5, 0.5, 1.0, 1.0, 1.0, 1.0}},
	};
	for (const FLongFrameCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		Listener->Outputs.Empty();
		Listener->Times.Empty();
		const double Start = World->WorldClockSeconds;
		Play(NewMusic({{0.25f, Case.OutputType, "-"}}));
		Watch();

		// Two frames run. The string changes every 0.125 s, so the first frame covers the five
		// changes from 0 to 0.5 and the second the four from 0.625 to 1.0. A change that falls on
		// a frame's end belongs to that frame, and each carries the time of the frame's end.
		StepSeconds(1.0, 0.5f);

		EXPECT_EQ(Listener->Outputs, Case.Expected);
		TArray<double> Times;
		for (const double Time : Listener->Times)
		{
			Times.Add(Time - Start);
		}
		EXPECT_EQ(Times, Case.Times);
		EXPECT_TRUE(Subsystem->UnwatchOutput(Component, "Beat", OnChanged));
	}
}

TEST_F(MetaSoundTest, TrackSwitchChangesTheTempoFromTheNextBeatOn)
{
	Play(NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}, {0.25f, EMetaSoundBeatOutput::Int32, ""}}));
	Watch();
	StepSeconds(2.25);

	// The integer input only selects a track; the trigger asks for the change. At 2.25 s the beat
	// begun at 2.0 still runs its full 0.5 s, so the new interval of 0.25 s counts from 2.5 on.
	Component->SetIntParameter("Track", 1);
	Component->SetTriggerParameter("PlayNext");
	StepSeconds(1.75);

	EXPECT_EQ(Listener->Times,
		(TArray<double>{FrameSeconds, 0.5, 1.0, 1.5, 2.0, 2.5, 2.75, 3.0, 3.25, 3.5, 3.75, 4.0}));
}

struct FSwitchRequestCase
{
	const TCHAR* Label;
	const TCHAR* TrackInput;
	int32 Track;
	const TCHAR* TriggerInput;
};

TEST_F(MetaSoundTest, SwitchRequestsThatNameNoTrackKeepTheTempo)
{
	const FSwitchRequestCase Cases[] = {
		{"another integer input", "Other", 1, "PlayNext"},
		{"another trigger", "Track", 1, "Other"},
		{"a track past the last", "Track", 2, "PlayNext"},
		{"a negative track", "Track", -1, "PlayNext"},
	};
	UMetaSoundSource* Music =
		NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}, {0.25f, EMetaSoundBeatOutput::Int32, ""}});
	// One watch made before anything plays serves all the playbacks below, so it is not repeated
	// in the loop.
	Watch();
	for (const FSwitchRequestCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		Listener->Times.Empty();
		Play(Music);
		StepSeconds(1.25);

		Component->SetIntParameter(Case.TrackInput, Case.Track);
		Component->SetTriggerParameter(Case.TriggerInput);
		StepSeconds(1.5);

		// The 2.75 s hold beats at 0, 0.5 and so on up to 2.5, six reports and five gaps. The
		// first gap is a frame short because the opening beat shows one frame late. An accepted
		// request would have brought gaps of 0.25 s after 1.5.
		EXPECT_EQ(ReportGaps(), (TArray<double>{0.5 - FrameSeconds, 0.5, 0.5, 0.5, 0.5}));
	}
}

TEST_F(MetaSoundTest, TrackWithoutATempoIsSilentAndHandsOverAtOnce)
{
	Play(NewMusic({{0.f, EMetaSoundBeatOutput::Int32, ""}, {0.5f, EMetaSoundBeatOutput::Int32, ""}}));
	Watch();
	StepSeconds(2.0);
	EXPECT_TRUE(Listener->Outputs.IsEmpty());

	Component->SetIntParameter("Track", 1);
	Component->SetTriggerParameter("PlayNext");
	StepSeconds(1.0);

	// A silent track has no beat to wait for, so the new one starts in the frame after the
	// request, and its second beat follows a full 0.5 s later. A third would fall after the end of
	// the run.
	EXPECT_EQ(Listener->Times, (TArray<double>{2.0 + FrameSeconds, 2.5 + FrameSeconds}));
}

TEST_F(MetaSoundTest, SwitchToATrackWithoutATempoFallsSilentAtTheNextBeat)
{
	for (const EMetaSoundBeatOutput OutputType : {EMetaSoundBeatOutput::Int32, EMetaSoundBeatOutput::String})
	{
		SCOPED_TRACE(static_cast<int32>(OutputType));
		Listener->Outputs.Empty();
		Listener->Times.Empty();
		const double Start = World->WorldClockSeconds;
		Play(NewMusic({{0.5f, OutputType, "-"}, {0.f, OutputType, "-"}}));
		Watch();
		StepSeconds(1.25);

		Component->SetIntParameter("Track", 1);
		Component->SetTriggerParameter("PlayNext");
		StepSeconds(2.0);

		// Beats at the start, 0.5 and 1.0; the string shows its off-beat text in between and from
		// the hand-over at 1.5 on.
		int32 Beats = 0;
		for (const FMetaSoundOutput& Output : Listener->Outputs)
		{
			int32 Int = 0;
			FString String;
			// A readable integer is a beat by itself, while a string counts only when it is "M",
			// since the off-beat text is reported as well.
			Beats += Output.Get(Int) || (Output.Get(String) && String == FString("M")) ? 1 : 0;
		}
		EXPECT_EQ(Beats, 3);
		ASSERT_FALSE(Listener->Times.IsEmpty());
		// The world is stepped to 3.25 s, so this shows that nothing more is reported after the
		// hand-over at 1.5.
		EXPECT_LE(Listener->Times.Last() - Start, 1.5);
		EXPECT_TRUE(Subsystem->UnwatchOutput(Component, "Beat", OnChanged));
	}
}

TEST_F(MetaSoundTest, WatchNeedsAComponentAndABoundDelegate)
{
	EXPECT_FALSE(Subsystem->WatchOutput(nullptr, "Beat", OnChanged));
	EXPECT_FALSE(Subsystem->WatchOutput(Component, "Beat", FOnMetasoundOutputValueChanged()));
	// The refused calls must leave no watch behind, so there is nothing to end.
	EXPECT_FALSE(Subsystem->UnwatchOutput(Component, "Beat", OnChanged));
}

// Arguments for one UnwatchOutput call. A watch is identified by component, output, delegate,
// analyzer and analyzer output together, and each failing case changes just one of these.
struct FUnwatchCase
{
	const TCHAR* Label;
	bool bOtherComponent;
	const TCHAR* OutputName;
	bool bOtherDelegate;
	const TCHAR* AnalyzerName;
	const TCHAR* AnalyzerOutputName;
	bool bEndsTheWatch;
};

TEST_F(MetaSoundTest, UnwatchEndsOnlyTheWatchMadeWithTheSameArguments)
{
	const FUnwatchCase Cases[] = {
		{"another component", true, "Beat", false, "Forward", "Value", false},
		{"another output", false, "Other", false, "Forward", "Value", false},
		{"another delegate", false, "Beat", true, "Forward", "Value", false},
		{"another analyzer", false, "Beat", false, "Other", "Value", false},
		{"another analyzer output", false, "Beat", false, "Forward", "Other", false},
		{"the same arguments", false, "Beat", false, "Forward", "Value", true},
	};
	UAudioComponent* OtherComponent = NewObject<UAudioComponent>(World);
	Play(NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}}));
	for (const FUnwatchCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		ASSERT_TRUE(Subsystem->WatchOutput(Component, "Beat", OnChanged, "Forward", "Value"));
		const bool bEnded = Subsystem->UnwatchOutput(Case.bOtherComponent ? OtherComponent : Component,
			Case.OutputName, Case.bOtherDelegate ? OnOtherChanged : OnChanged, Case.AnalyzerName, Case.AnalyzerOutputName);
		EXPECT_EQ(bEnded, Case.bEndsTheWatch);

		// Cleared after the unwatch call, so only later reports count. The next 0.5 s always
		// contain a beat at this tempo, so an empty record means the watch is over.
		Listener->Outputs.Empty();
		StepSeconds(0.5);
		EXPECT_EQ(Listener->Outputs.IsEmpty(), Case.bEndsTheWatch);
		// Ends the watch that the mismatched cases left running. The result is ignored because in
		// the last case it is already gone.
		Subsystem->UnwatchOutput(Component, "Beat", OnChanged, "Forward", "Value");
	}
}

TEST_F(MetaSoundTest, EachWatchReportsEveryChange)
{
	Play(NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}}));
	Watch();
	Watch();
	ASSERT_TRUE(Subsystem->WatchOutput(Component, "Beat", OnOtherChanged));

	StepSeconds(1.0);

	// Beats at 0, 0.5 and 1.0 make three changes. The two equal watches each report them to the
	// same method, hence six, and the third watch adds three calls of its own.
	EXPECT_EQ(Listener->Outputs.Num(), 6);
	EXPECT_EQ(Listener->OtherCalls, 3);
}

TEST_F(MetaSoundTest, OnlyAPlayingMusicGraphReportsItsBeatOutput)
{
	USoundBase* PlainSound = NewObject<USoundBase>(World);
	PlainSound->Duration = 0.f;
	Watch();
	StepSeconds(1.0);
	EXPECT_TRUE(Listener->Outputs.IsEmpty()) << "nothing playing";

	Play(PlainSound);
	StepSeconds(1.0);
	EXPECT_TRUE(Listener->Outputs.IsEmpty()) << "a sound without outputs";

	Subsystem->UnwatchOutput(Component, "Beat", OnChanged);
	// A watch on an output that the graph lacks is accepted all the same; it just never has
	// anything to report.
	ASSERT_TRUE(Subsystem->WatchOutput(Component, "Other", OnChanged));
	Play(NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}}));
	StepSeconds(1.0);
	EXPECT_TRUE(Listener->Outputs.IsEmpty()) << "an output the graph does not have";
}

TEST_F(MetaSoundTest, NewPlaybackReportsFromItsFirstBeat)
{
	UMetaSoundSource* Music = NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}});
	Play(Music);
	Watch();
	StepSeconds(FrameSeconds);

	// The same value as the last one reported, yet a new playback's first beat.
	Play(Music);
	StepSeconds(FrameSeconds);

	// Change detection must start afresh with each playback. Comparing only with the last reported
	// value would drop the second 1.
	ASSERT_EQ(Listener->Outputs.Num(), 2);
	EXPECT_EQ(Listener->Outputs[0], FMetaSoundOutput::Make(int32(1)));
	EXPECT_EQ(Listener->Outputs[1], FMetaSoundOutput::Make(int32(1)));
}

TEST_F(MetaSoundTest, FadingMusicReportsUntilTheFadeEnds)
{
	Play(NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}}));
	Watch();
	StepSeconds(1.0);
	const int32 BeforeFade = Listener->Outputs.Num();

	Component->FadeOut(2.0f, 0.0f, EAudioFaderCurve::Linear);
	StepSeconds(5.0);

	EXPECT_FALSE(Component->IsPlaying());
	// The fade runs from 1.0 to 3.0 s, so the beats at 1.5, 2.0 and 2.5 must be reported. One at
	// 3.0 may or may not be, which is why the count has only a lower bound.
	EXPECT_GE(Listener->Outputs.Num() - BeforeFade, 3);
	EXPECT_LE(Listener->Times.Last(), 3.0);
}

TEST_F(MetaSoundTest, DelegateMayEndItsWatchWhileReporting)
{
	Play(NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}}));
	Watch();
	ASSERT_TRUE(Subsystem->WatchOutput(Component, "Beat", OnOtherChanged));
	// Removes a watch while the subsystem is reporting. The second watch must not be skipped when
	// that happens: it still gets all five beats from 0 to 2.0, including the one during which the
	// first watch ends.
	Listener->WhileReporting = [this] { Subsystem->UnwatchOutput(Component, "Beat", OnChanged); };

	StepSeconds(2.0);

	EXPECT_EQ(Listener->Outputs.Num(), 1);
	EXPECT_EQ(Listener->OtherCalls, 5);
}

TEST_F(MetaSoundTest, WatchesOfDestroyedObjectsEnd)
{
	Play(NewMusic({{0.5f, EMetaSoundBeatOutput::Int32, ""}}));
	Watch();
	StepSeconds(0.5);
	ASSERT_EQ(Listener->Outputs.Num(), 2);

	Listener->MarkAsGarbage();
	StepSeconds(1.0);
	EXPECT_EQ(Listener->Outputs.Num(), 2);
	EXPECT_FALSE(Subsystem->UnwatchOutput(Component, "Beat", OnChanged)) << "dropped with its listener";

	// The first listener is gone, so a live one is needed to show that losing the component alone
	// ends a watch.
	UMetaSoundTestListener* Survivor = NewObject<UMetaSoundTestListener>(World);
	FOnMetasoundOutputValueChanged SurvivorChanged;
	SurvivorChanged.BindUObject(Survivor, &UMetaSoundTestListener::OnOutputChanged);
	ASSERT_TRUE(Subsystem->WatchOutput(Component, "Beat", SurvivorChanged));
	// Marked before any frame runs with this watch, so the survivor must receive no report at all.
	Component->MarkAsGarbage();
	StepSeconds(1.0);
	EXPECT_TRUE(Survivor->Outputs.IsEmpty());
}
}
