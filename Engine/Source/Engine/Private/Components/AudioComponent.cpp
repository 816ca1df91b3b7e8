/*
 * Plays one sound instance at a time for a component. Play drops what was playing, makes a fresh
 * instance and hands the component to the audio device; AdvancePlayback then moves the instance
 * and any fade forward. A sound that runs out, or a fade that completes, ends in FinishPlayback,
 * which may destroy the component, whereas Stop leaves it alive.
 */
#include "Components/AudioComponent.h"

#include "Audio/AudioDevice.h"
#include "Engine/Engine.h"
#include "Sound/SoundBase.h"

UAudioComponent::UAudioComponent() = default;

UAudioComponent::UAudioComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAudioComponent::SetSound(USoundBase* NewSound)
{
	// Read first because Stop drops the instance. Using Stop rather than FinishPlayback keeps an
	// auto-destroying component alive through the swap.
	const bool bWasPlaying = IsPlaying();
	Stop();
	Sound = NewSound;
	if (bWasPlaying)
	{
		Play();
	}
}

void UAudioComponent::Play(float StartTime)
{
	Stop();
	FadeVolume = 1.f;
	if (!Sound)
	{
		return;
	}
	SoundInstance = Sound->CreateInstance();
	if (!SoundInstance)
	{
		return;
	}
	// The active flag only: the base's activation would play again.
	UActorComponent::Activate();
	if (StartTime > 0.f)
	{
		SoundInstance->Advance(StartTime);
	}
	if (SoundInstance->IsFinished())
	{
		// Started past its end: nothing is heard.
		FinishPlayback();
		return;
	}
	if (FAudioDevice* AudioDevice = AudioDeviceOf(WorldFromContextObject(this)))
	{
		AudioDevice->AddActiveComponent(this);
		AudioDevice->RecordPlayedSound(Sound, VolumeMultiplier, PitchMultiplier, StartTime, !bAllowSpatialization,
			bIsUISound, GetOwner());
	}
}

void UAudioComponent::Stop()
{
	SoundInstance.reset();
	bFading = false;
	// Qualified, because this class's own Deactivate calls Stop and would recurse.
	UActorComponent::Deactivate();
}

void UAudioComponent::FadeOut(float FadeOutDuration, float FadeVolumeLevel, EAudioFaderCurve FadeCurve)
{
	if (!IsPlaying())
	{
		return;
	}
	// Ending here also keeps a zero duration out of the division in AdvancePlayback.
	if (FadeOutDuration <= 0.f)
	{
		FinishPlayback();
		return;
	}
	bFading = true;
	FadeStartVolume = FadeVolume;
	FadeTargetVolume = FadeVolumeLevel;
	FadeDuration = FadeOutDuration;
	FadeElapsed = 0.0;
}

void UAudioComponent::SetIntParameter(FName InName, int32 InInt)
{
	if (SoundInstance)
	{
		SoundInstance->SetIntParameter(InName, InInt);
	}
}

void UAudioComponent::SetTriggerParameter(FName InName)
{
	if (SoundInstance)
	{
		SoundInstance->SetTriggerParameter(InName);
	}
}

void UAudioComponent::Activate(bool bReset)
{
	if (bReset || !IsActive())
	{
		Play();
	}
}

void UAudioComponent::Deactivate()
{
	Stop();
}

void UAudioComponent::AdvancePlayback(float DeltaSeconds)
{
	if (!SoundInstance)
	{
		return;
	}
	SoundInstance->Advance(DeltaSeconds);
	if (bFading)
	{
		FadeElapsed += DeltaSeconds;
		// Fading from 1 to 0 over 2 seconds, 0.5 seconds in: alpha 0.25, volume 0.75.
		const float Alpha = static_cast<float>(FMath::Min(FadeElapsed / FadeDuration, 1.0));
		FadeVolume = FMath::Lerp(FadeStartVolume, FadeTargetVolume, Alpha);
		if (Alpha >= 1.f)
		{
			FinishPlayback();
			// FinishPlayback has dropped the instance, so the check below must not run.
			return;
		}
	}
	if (SoundInstance->IsFinished())
	{
		FinishPlayback();
	}
}

void UAudioComponent::FinishPlayback()
{
	Stop();
	if (bAutoDestroy)
	{
		DestroyComponent();
	}
}
