#pragma once

#include "CoreMinimal.h"
#include "MetasoundOutput.h"
#include "MetasoundSource.h"
#include "Sound/SoundInstance.h"

// One playback of a music graph. It keeps its own copy of the graph, so the asset may change or go
// while it plays.
class FMetaSoundInstance final : public ISoundInstance
{
public:
	explicit FMetaSoundInstance(const UMetaSoundSource& Source);

	void Advance(float DeltaSeconds) override;
	bool IsFinished() const override { return false; }
	void SetIntParameter(FName Name, int32 Value) override;
	void SetTriggerParameter(FName Name) override;

	// The output's value now; an unknown name, or no beat yet, gives an output without type or data.
	FMetaSoundOutput GetOutput(FName OutputName) const;
	// How many times the beat output has changed since the playback began; the values it took in the
	// latest Advance, in order, are the last of them.
	int32 GetNumOutputChanges() const { return NumOutputChanges; }
	const TArray<FMetaSoundOutput>& GetLatestOutputChanges() const { return LatestOutputChanges; }
	FName GetBeatOutputName() const { return BeatOutputName; }
	// Tells playbacks apart, also when a new one is made where an old one was freed.
	uint64 GetPlaybackId() const { return PlaybackId; }

private:
	const FMetaSoundBeatTrack* FindTrack(int32 Index) const;
	// EndOfAdvance: where a track without a beat hands over to a picked one.
	double NextBeatTime(double EndOfAdvance) const;
	double NextOffBeatTime() const;
	void PlayBeat(double BeatTime);
	void NoteOutputChange();

	FName BeatOutputName;
	FName TrackInputName;
	FName PlayNextInputName;
	TArray<FMetaSoundBeatTrack> Tracks;
	uint64 PlaybackId;

	// Seconds played; double, as frame deltas do not add up exactly in single precision.
	double Position = 0.0;
	int32 CurrentTrack = 0;
	int32 SelectedTrack = 0;
	// The track that takes over at the next beat, or INDEX_NONE.
	int32 PendingTrack = INDEX_NONE;
	// The current track's beats fall at AnchorTime plus whole intervals.
	double AnchorTime = 0.0;
	int32 BeatsSinceAnchor = 0;
	double LastBeatTime = 0.0;
	int32 BeatsPlayed = 0;
	// From a beat until half-way to the next one (a string output reads "M" meanwhile).
	bool bOnBeat = false;
	FMetaSoundOutput BeatOutput;
	int32 NumOutputChanges = 0;
	TArray<FMetaSoundOutput> LatestOutputChanges;
};
