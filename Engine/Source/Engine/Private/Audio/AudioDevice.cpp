/*
 * Advances a world's playing sounds and keeps a log of the sounds played. Components join the
 * active list through AddActiveComponent and leave it in Advance once they stop or die; a flag on
 * each component mirrors its membership. The subsystem holds the device and, in Initialize, hooks
 * Advance to its world's audio phase.
 */
#include "Audio/AudioDevice.h"

#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectGlobals.h"

#include <utility>

void FAudioDevice::AddActiveComponent(UAudioComponent* Component)
{
	// A flag rather than a search: a level starts thousands of sounds.
	if (!Component->bAdvancedByAudioDevice)
	{
		Component->bAdvancedByAudioDevice = true;
		ActiveComponents.Add(Component);
	}
}

void FAudioDevice::Advance(float DeltaSeconds)
{
	// Loops over a copy, so a component added while another advances cannot disturb the iteration;
	// the new one waits for the next call.
	ComponentsBeingAdvanced.Reset();
	ComponentsBeingAdvanced.Append(ActiveComponents);
	for (const TWeakObjectPtr<UAudioComponent>& Component : ComponentsBeingAdvanced)
	{
		if (UAudioComponent* Live = Component.Get())
		{
			Live->AdvancePlayback(DeltaSeconds);
		}
	}
	ActiveComponents.RemoveAll(
		[](const TWeakObjectPtr<UAudioComponent>& Component)
		{
			UAudioComponent* Live = Component.Get();
			if (Live && Live->IsPlaying())
			{
				return false;
			}
			if (Live)
			{
				// Cleared together with the removal: left set, it would make AddActiveComponent
				// ignore this component when it plays again.
				Live->bAdvancedByAudioDevice = false;
			}
			return true;
		});
}

void FAudioDevice::RecordPlayedSound(USoundBase* Sound, float Volume, float Pitch, float StartTime, bool b2D,
	bool bUISound, const AActor* Owner)
{
	FPlayedSound Played;
	Played.Sound = Sound;
	Played.SoundName = Sound ? Sound->GetName() : FString();
	Played.Volume = Volume;
	Played.Pitch = Pitch;
	Played.StartTime = StartTime;
	Played.b2D = b2D;
	Played.bUISound = bUISound;
	Played.Owner = const_cast<AActor*>(Owner);
	Played.WorldTime = World ? World->WorldClockSeconds : 0.0;
	// Let go in blocks, so that each sound costs the same on average.
	if (PlayedSounds.Num() >= 2 * MinPlayedSoundsKept)
	{
		// With a minimum of 100, the 200 entries held drop to 99 and the new one makes 100.
		PlayedSounds.RemoveAt(0, PlayedSounds.Num() - MinPlayedSoundsKept + 1);
	}
	PlayedSounds.Add(std::move(Played));
}

UAudioDeviceSubsystem::UAudioDeviceSubsystem()
	: AudioDevice(Cast<UWorld>(GetOuter()))
{
}

UAudioDeviceSubsystem::UAudioDeviceSubsystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, AudioDevice(Cast<UWorld>(GetOuter()))
{
}

void UAudioDeviceSubsystem::Initialize()
{
	Super::Initialize();
	if (UWorld* World = GetOwningWorld())
	{
		World->AddFrameStep(EWorldFramePhase::Audio, this, [this](float DeltaSeconds) { AudioDevice.Advance(DeltaSeconds); });
	}
}

FAudioDevice* AudioDeviceOf(const UWorld* World)
{
	UAudioDeviceSubsystem* Subsystem = World ? World->SubsystemCollectionLookup<UAudioDeviceSubsystem>() : nullptr;
	return Subsystem ? &Subsystem->GetAudioDevice() : nullptr;
}
