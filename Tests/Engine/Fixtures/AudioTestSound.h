#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"
#include "Sound/SoundInstance.h"

#include <memory>
#include <utility>

#include "AudioTestSound.generated.h"

// A playback that keeps what it was given, for tests to read through the audio component.
class FAudioTestSoundInstance : public ISoundInstance
{
public:
	explicit FAudioTestSoundInstance(float InDuration)
		: Duration(InDuration)
	{
	}

	void Advance(float DeltaSeconds) override { Advanced += DeltaSeconds; }
	bool IsFinished() const override { return Duration > 0.f && Advanced >= Duration; }
	void SetIntParameter(FName Name, int32 Value) override { IntParameters.Add({Name, Value}); }
	void SetTriggerParameter(FName Name) override { Triggers.Add(Name); }

	double Advanced = 0.0;
	TArray<std::pair<FName, int32>> IntParameters;
	TArray<FName> Triggers;

private:
	float Duration;
};

// A sound whose playbacks record their input.
UCLASS()
class UAudioTestSound : public USoundBase
{
	GENERATED_BODY()

public:
	using Super::Super;

	virtual std::unique_ptr<ISoundInstance> CreateInstance() const override
	{
		return std::make_unique<FAudioTestSoundInstance>(Duration);
	}
};
