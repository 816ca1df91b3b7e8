#pragma once

#include "CoreMinimal.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtr.h"
#include "AudioDevice.generated.h"

class AActor;
class UAudioComponent;
class USoundBase;
class UWorld;

// A sound as it started.
struct FPlayedSound
{
	TWeakObjectPtr<USoundBase> Sound;
	FString SoundName;
	float Volume = 1.f;
	float Pitch = 1.f;
	float StartTime = 0.f;
	bool b2D = false;
	bool bUISound = false;
	TWeakObjectPtr<AActor> Owner;
	// The world's game time at the start.
	double WorldTime = 0.0;
};

// A world's audio: it advances the playing audio components in the audio phase of every frame
// and records the sounds that start, so that tests and front ends know what was heard lately.
class ENGINE_API FAudioDevice
{
public:
	// The record keeps at least this many of the latest sounds; older ones are let go in blocks.
	static constexpr int32 MinPlayedSoundsKept = 1024;

	explicit FAudioDevice(const UWorld* InWorld) : World(InWorld) {}

	// Advanced from the next audio phase on, while it plays.
	void AddActiveComponent(UAudioComponent* Component);
	// One audio phase: each playing component, in the order they started.
	void Advance(float DeltaSeconds);

	void RecordPlayedSound(USoundBase* Sound, float Volume, float Pitch, float StartTime, bool b2D, bool bUISound,
		const AActor* Owner);
	// The sounds started since the record was last cleared, oldest first: all of them up to twice
	// MinPlayedSoundsKept, then the latest MinPlayedSoundsKept or more.
	const TArray<FPlayedSound>& GetPlayedSounds() const { return PlayedSounds; }
	void ClearPlayedSounds() { PlayedSounds.Empty(); }

private:
	const UWorld* World;
	TArray<TWeakObjectPtr<UAudioComponent>> ActiveComponents;
	// The components an audio phase advances, a copy of those active as it began: playback that
	// ends may start or destroy other components. Kept, so that its memory is too.
	TArray<TWeakObjectPtr<UAudioComponent>> ComponentsBeingAdvanced;
	TArray<FPlayedSound> PlayedSounds;
};

// Holds the audio device of its world; every world makes one, so the device lives exactly as
// long as the world.
UCLASS()
class ENGINE_API UAudioDeviceSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	UAudioDeviceSubsystem();
	explicit UAudioDeviceSubsystem(const FObjectInitializer& ObjectInitializer);

	// Hooks the device into the world's audio phase.
	virtual void Initialize() override;

	FAudioDevice& GetAudioDevice() { return AudioDevice; }

private:
	FAudioDevice AudioDevice;
};

// The world's audio device; null without a world.
ENGINE_API FAudioDevice* AudioDeviceOf(const UWorld* World);
