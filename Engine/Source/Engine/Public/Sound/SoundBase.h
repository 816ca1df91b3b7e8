#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundInstance.h"
#include "UObject/Object.h"

#include <memory>

#include "SoundBase.generated.h"

// A sound asset, made by content. Nothing is heard: a playback only keeps time until it ends.
UCLASS()
class ENGINE_API USoundBase : public UObject
{
	GENERATED_BODY()

public:
	USoundBase();
	explicit USoundBase(const FObjectInitializer& ObjectInitializer);

	// Seconds of playback; zero or less plays until stopped.
	float Duration = 1.0f;

	// A new playback from the start. The base one finishes once Duration seconds have been advanced.
	virtual std::unique_ptr<ISoundInstance> CreateInstance() const;
};
