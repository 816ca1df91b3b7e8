#pragma once

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "Sound/SoundInstance.h"
#include "UObject/ObjectPtr.h"

#include <memory>

#include "AudioComponent.generated.h"

class FAudioDevice;
class USoundBase;

// Parameters that a playing sound takes by name.
class ENGINE_API IAudioParameterControllerInterface
{
public:
	virtual ~IAudioParameterControllerInterface() = default;

	virtual void SetIntParameter(FName InName, int32 InInt) = 0;
	virtual void SetTriggerParameter(FName InName) = 0;
};

enum class EAudioFaderCurve : uint8
{
	Linear,
	Logarithmic,
	SCurve,
	Sin,
};

// Plays one sound at a time. The world's audio device advances the playback in the audio phase
// of each frame; when the sound ends on its own (or a fade out completes) the component stops,
// and is destroyed if bAutoDestroy (freed at the end of that frame).
UCLASS()
class ENGINE_API UAudioComponent : public USceneComponent, public IAudioParameterControllerInterface
{
	GENERATED_BODY()

public:
	UAudioComponent();
	explicit UAudioComponent(const FObjectInitializer& ObjectInitializer);

	TObjectPtr<USoundBase> Sound;
	float VolumeMultiplier = 1.f;
	float PitchMultiplier = 1.f;
	bool bIsUISound = false;
	// A spatialized sound is heard from where the component is; otherwise it is heard as 2D.
	bool bAllowSpatialization = true;
	bool bAutoDestroy = false;

	// A component that is playing starts the new sound from its beginning.
	void SetSound(USoundBase* NewSound);
	// Stops what plays, then starts Sound StartTime seconds in and records the start with the
	// audio device. Without a sound nothing plays.
	void Play(float StartTime = 0.f);
	// Ends the playback at once; an explicit stop does not destroy the component.
	void Stop();
	bool IsPlaying() const { return SoundInstance != nullptr; }
	// The fade volume moves linearly (whatever the curve) from where it is to FadeVolumeLevel over
	// FadeOutDuration seconds while the sound keeps playing, then the component stops. A duration
	// of zero or less stops at once. Nothing happens when nothing plays.
	void FadeOut(float FadeOutDuration, float FadeVolumeLevel, EAudioFaderCurve FadeCurve = EAudioFaderCurve::Linear);
	// 1 from each Play until a fade moves it; a finished fade leaves its target.
	float GetFadeVolume() const { return FadeVolume; }
	// The playback itself, for sounds whose instances do more than keep time; null when stopped.
	ISoundInstance* GetSoundInstance() const { return SoundInstance.get(); }

	void SetUISound(bool bInUISound) { bIsUISound = bInUISound; }
	void SetVolumeMultiplier(float NewVolumeMultiplier) { VolumeMultiplier = NewVolumeMultiplier; }
	void SetPitchMultiplier(float NewPitchMultiplier) { PitchMultiplier = NewPitchMultiplier; }

	// Forwarded to the playing instance; ignored when nothing plays.
	virtual void SetIntParameter(FName InName, int32 InInt) override;
	virtual void SetTriggerParameter(FName InName) override;

	// Activation plays (unless already active and not reset); deactivation stops.
	virtual void Activate(bool bReset = false) override;
	virtual void Deactivate() override;

private:
	friend class FAudioDevice;
	// One audio phase: the instance, then the fade.
	void AdvancePlayback(float DeltaSeconds);
	// The sound ended on its own or faded out.
	void FinishPlayback();

	std::unique_ptr<ISoundInstance> SoundInstance;
	// In the audio device's list of components to advance.
	bool bAdvancedByAudioDevice = false;
	float FadeVolume = 1.f;
	bool bFading = false;
	float FadeStartVolume = 1.f;
	float FadeTargetVolume = 1.f;
	float FadeDuration = 0.f;
	// Frame deltas summed in single precision fall short of whole seconds.
	double FadeElapsed = 0.0;
};
