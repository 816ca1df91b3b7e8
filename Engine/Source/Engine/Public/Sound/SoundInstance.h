#pragma once

#include "CoreMinimal.h"

// One playback of a sound: the audio device advances it each audio frame until it finishes.
// Sounds with inputs (music) take their parameters here; others ignore them.
class ENGINE_API ISoundInstance
{
public:
	virtual ~ISoundInstance() = default;

	virtual void Advance(float DeltaSeconds) = 0;
	virtual bool IsFinished() const = 0;
	virtual void SetIntParameter(FName Name, int32 Value) {}
	virtual void SetTriggerParameter(FName Name) {}
};
