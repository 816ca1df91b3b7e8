#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"
#include "GameManagerParameterSound.generated.h"

// A music without beats whose playbacks record the parameters they are given, in the order they
// come: "SelectSoundID=1", "OnPlayNext".
UCLASS()
class UGameManagerParameterSound : public USoundBase
{
	GENERATED_BODY()

public:
	UGameManagerParameterSound();

	virtual std::unique_ptr<ISoundInstance> CreateInstance() const override;

	// Written by the playbacks, which only see the sound as const.
	mutable TArray<FString> Parameters;
};
