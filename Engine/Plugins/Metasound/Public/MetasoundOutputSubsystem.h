#pragma once

#include "CoreMinimal.h"
#include "MetasoundOutput.h"
#include "MetasoundOutputValueChanged.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtr.h"

#include "MetasoundOutputSubsystem.generated.h"

class FMetaSoundInstance;
class UAudioComponent;

// Watches outputs of the music graphs that audio components play. After the audio device has
// advanced the frame's playback, each watched output calls its delegate with the output's name and
// new value once for every change the frame made, in order (a frame longer than a beat reports
// each beat). A watch made on a playing graph first reports the value the output holds. A new
// playback on the component starts its outputs afresh. The stand-in knows only the pass-through
// analyzer: analyzer names are kept to tell watches apart.
UCLASS()
class METASOUNDENGINE_API UMetaSoundOutputSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	// False for a null component or an unbound delegate. Watching twice calls the delegate twice.
	bool WatchOutput(UAudioComponent* AudioComponent, FName OutputName, const FOnMetasoundOutputValueChanged& OnOutputValueChanged,
		FName AnalyzerName = NAME_None, FName AnalyzerOutputName = NAME_None);
	// Ends every watch made with these arguments; false when there was none.
	bool UnwatchOutput(UAudioComponent* AudioComponent, FName OutputName, const FOnMetasoundOutputValueChanged& OnOutputValueChanged,
		FName AnalyzerName = NAME_None, FName AnalyzerOutputName = NAME_None);

private:
	struct FOutputWatch
	{
		TWeakObjectPtr<UAudioComponent> AudioComponent;
		FName OutputName;
		FName AnalyzerName;
		FName AnalyzerOutputName;
		FOnMetasoundOutputValueChanged OnOutputValueChanged;
		uint64 WatchId = 0;
		// The playback the last value came from, and how many of its changes were reported.
		uint64 PlaybackId = 0;
		int32 ChangesSeen = 0;
	};

	void ReportChangedOutputs();
	static const FMetaSoundInstance* PlaybackOf(const FOutputWatch& Watch);
	// Fills OutChanges with the changes a watch has not reported yet.
	static void ChangesToReport(const FMetaSoundInstance& Playback, int32 ChangesSeen, TArray<FMetaSoundOutput>& OutChanges);
	int32 FindWatch(uint64 WatchId) const;

	TArray<FOutputWatch> Watches;
	// What a report goes through, kept from frame to frame so that their memory is too.
	TArray<uint64> WatchIdsToReport;
	TArray<FMetaSoundOutput> ChangesBeingReported;
	uint64 LastWatchId = 0;
	bool bReportingStepAdded = false;
};
