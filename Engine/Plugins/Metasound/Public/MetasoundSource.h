#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"

#include "MetasoundSource.generated.h"

// How a beat track shows its beat on the graph's output.
enum class EMetaSoundBeatOutput : uint8
{
	// A new integer on every beat: the number of beats played so far.
	Int32,
	// "M" on every beat, OffBeatText from half-way to the next one.
	String,
};

struct FMetaSoundBeatTrack
{
	// Seconds from one beat to the next; a track without a positive interval never beats.
	float BeatInterval = 0.5f;
	EMetaSoundBeatOutput OutputType = EMetaSoundBeatOutput::Int32;
	FString OffBeatText;

	bool operator==(const FMetaSoundBeatTrack& Other) const = default;
};

// A music graph made of beat tracks. Playback starts on the first track with a beat at once; the
// track input picks a track and the trigger input moves playback to it from the next beat on. The
// graph plays until it is stopped.
UCLASS()
class METASOUNDENGINE_API UMetaSoundSource : public USoundBase
{
	GENERATED_BODY()

public:
	UMetaSoundSource();

	// The output that carries the beat.
	UPROPERTY(EditAnywhere)
	FName BeatOutputName;

	// The integer input that picks the next track by its index.
	UPROPERTY(EditAnywhere)
	FName TrackInputName;

	// The trigger input that moves playback to the picked track.
	UPROPERTY(EditAnywhere)
	FName PlayNextInputName;

	UPROPERTY(EditAnywhere)
	TArray<FMetaSoundBeatTrack> Tracks;

	virtual std::unique_ptr<ISoundInstance> CreateInstance() const override;
};
