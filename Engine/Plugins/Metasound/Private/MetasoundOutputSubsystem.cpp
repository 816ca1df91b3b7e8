#include "MetasoundOutputSubsystem.h"

#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "MetasoundInstance.h"

bool UMetaSoundOutputSubsystem::WatchOutput(UAudioComponent* AudioComponent, FName OutputName,
	const FOnMetasoundOutputValueChanged& OnOutputValueChanged, FName AnalyzerName, FName AnalyzerOutputName)
{
	if (!IsValid(AudioComponent) || !OnOutputValueChanged.IsBound())
	{
		return false;
	}
	// Added with the first watch rather than at start-up: the audio device hooked in as the world
	// was made, so this step comes after it and reports what the frame played.
	UWorld* World = GetOwningWorld();
	if (!bReportingStepAdded && World)
	{
		World->AddFrameStep(EWorldFramePhase::Audio, this, [this](float) { ReportChangedOutputs(); });
		bReportingStepAdded = true;
	}
	FOutputWatch Watch;
	Watch.AudioComponent = AudioComponent;
	Watch.OutputName = OutputName;
	Watch.AnalyzerName = AnalyzerName;
	Watch.AnalyzerOutputName = AnalyzerOutputName;
	Watch.OnOutputValueChanged = OnOutputValueChanged;
	Watch.WatchId = ++LastWatchId;
	Watches.Add(std::move(Watch));
	return true;
}

bool UMetaSoundOutputSubsystem::UnwatchOutput(UAudioComponent* AudioComponent, FName OutputName,
	const FOnMetasoundOutputValueChanged& OnOutputValueChanged, FName AnalyzerName, FName AnalyzerOutputName)
{
	const TWeakObjectPtr<UAudioComponent> Component(AudioComponent);
	const int32 Removed = Watches.RemoveAll(
		[&](const FOutputWatch& Watch)
		{
			return Watch.AudioComponent == Component && Watch.OutputName == OutputName && Watch.AnalyzerName == AnalyzerName
				&& Watch.AnalyzerOutputName == AnalyzerOutputName && Watch.OnOutputValueChanged == OnOutputValueChanged;
		});
	return Removed > 0;
}

void UMetaSoundOutputSubsystem::ReportChangedOutputs()
{
	Watches.RemoveAll([](const FOutputWatch& Watch)
		{ return !Watch.AudioComponent.IsValid() || !Watch.OnOutputValueChanged.IsBound(); });

	// Delegates may watch or unwatch: the watches are found again by id after every call.
	WatchIdsToReport.Reset();
	for (const FOutputWatch& Watch : Watches)
	{
		WatchIdsToReport.Add(Watch.WatchId);
	}
	for (const uint64 WatchId : WatchIdsToReport)
	{
		const int32 Index = FindWatch(WatchId);
		if (Index == INDEX_NONE)
		{
			continue;
		}
		FOutputWatch& Watch = Watches[Index];
		const FMetaSoundInstance* Playback = PlaybackOf(Watch);
		if (!Playback || Watch.OutputName != Playback->GetBeatOutputName())
		{
			continue;
		}
		if (Playback->GetPlaybackId() != Watch.PlaybackId)
		{
			Watch.PlaybackId = Playback->GetPlaybackId();
			Watch.ChangesSeen = 0;
		}
		ChangesToReport(*Playback, Watch.ChangesSeen, ChangesBeingReported);
		Watch.ChangesSeen = Playback->GetNumOutputChanges();
		const FName OutputName = Watch.OutputName;
		const uint64 PlaybackId = Watch.PlaybackId;
		for (const FMetaSoundOutput& Value : ChangesBeingReported)
		{
			// The previous call may have ended the watch, or started another playback.
			const int32 Current = FindWatch(WatchId);
			const FMetaSoundInstance* StillPlaying = Current != INDEX_NONE ? PlaybackOf(Watches[Current]) : nullptr;
			if (!StillPlaying || StillPlaying->GetPlaybackId() != PlaybackId)
			{
				break;
			}
			// A copy: the call may end this watch and free its delegate.
			const FOnMetasoundOutputValueChanged Delegate = Watches[Current].OnOutputValueChanged;
			Delegate.ExecuteIfBound(OutputName, Value);
		}
	}
}

const FMetaSoundInstance* UMetaSoundOutputSubsystem::PlaybackOf(const FOutputWatch& Watch)
{
	const UAudioComponent* AudioComponent = Watch.AudioComponent.Get();
	return AudioComponent ? dynamic_cast<const FMetaSoundInstance*>(AudioComponent->GetSoundInstance()) : nullptr;
}

void UMetaSoundOutputSubsystem::ChangesToReport(const FMetaSoundInstance& Playback, int32 ChangesSeen,
	TArray<FMetaSoundOutput>& OutChanges)
{
	OutChanges.Reset();
	const TArray<FMetaSoundOutput>& Latest = Playback.GetLatestOutputChanges();
	const int32 NumChanges = Playback.GetNumOutputChanges();
	const int32 FirstLatest = NumChanges - Latest.Num();
	if (ChangesSeen >= NumChanges)
	{
		return;
	}
	if (ChangesSeen >= FirstLatest)
	{
		for (int32 Change = ChangesSeen; Change < NumChanges; ++Change)
		{
			OutChanges.Add(Latest[Change - FirstLatest]);
		}
		return;
	}
	// A watch that began after earlier changes: the value they left, or this frame's changes.
	if (Latest.IsEmpty())
	{
		OutChanges.Add(Playback.GetOutput(Playback.GetBeatOutputName()));
		return;
	}
	OutChanges.Append(Latest);
}

int32 UMetaSoundOutputSubsystem::FindWatch(uint64 WatchId) const
{
	for (int32 Index = 0; Index < Watches.Num(); ++Index)
	{
		if (Watches[Index].WatchId == WatchId)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}
