#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"
#include "GameManagerParameterSound.generated.h"

class FAudioDevice;

// A music without beats whose playbacks record the parameters they are given, in the order they
// come: "SelectSoundID=1", "OnPlayNext".
UCLASS()
class UGameManagerParameterSound : public USoundBase
{
	GENERATED_BODY()

public:
	UGameManagerParameterSound();

	virtual std::unique_ptr<ISoundInstance> CreateInstance() const override;

	// When set, each parameter also records how many sounds this device had played before it came.
	const FAudioDevice* AudioDevice = nullptr;

	// Written by the playbacks, which only see the sound as const.
	mutable TArray<FString> Parameters;
	mutable TArray<int32> SoundsPlayedBefore;
};
