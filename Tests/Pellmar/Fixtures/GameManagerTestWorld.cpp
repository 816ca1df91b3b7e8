/*
 * Sets up a playing world with one game manager and makes the sounds, music and listeners that go
 * with it. The constructor begins play before it spawns the manager, so the manager joins a world
 * already running. Time moves only through StepSeconds, in frames of fixed length, and the
 * destructor destroys the world.
 */
#include "GameManagerTestWorld.h"

#include "GameManagerTestListener.h"

#include "Audio/AudioDevice.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "MetasoundSource.h"
#include "UObject/UObjectGlobals.h"

#include <cmath>

FGameManagerTestWorld::FGameManagerTestWorld()
{
	static int32 NumWorlds = 0;
	World = UWorld::CreateWorld(FName(*FString::Printf("GameManagerTestWorld%d", NumWorlds++)));
	World->BeginPlay();
	Manager = World->SpawnActor<AGameManager>();
}

FGameManagerTestWorld::~FGameManagerTestWorld()
{
	World->DestroyWorld();
}

FAudioDevice& FGameManagerTestWorld::GetAudioDevice() const
{
	return *AudioDeviceOf(World);
}

USoundBase* FGameManagerTestWorld::NewSound(const TCHAR* Name) const
{
	return NewObject<USoundBase>(World, USoundBase::StaticClass(), FName(Name));
}

UMetaSoundSource* FGameManagerTestWorld::NewMusic(std::initializer_list<float> BeatIntervals) const
{
	return NewMusic(*World, BeatIntervals);
}

UMetaSoundSource* FGameManagerTestWorld::NewMusic(UObject& Outer, std::initializer_list<float> BeatIntervals)
{
	UMetaSoundSource* Music = NewObject<UMetaSoundSource>(&Outer);
	Music->BeatOutputName = "TestID";
	Music->TrackInputName = "SelectSoundID";
	Music->PlayNextInputName = "OnPlayNext";
	for (const float BeatInterval : BeatIntervals)
	{
		Music->Tracks.Add({BeatInterval, EMetaSoundBeatOutput::Int32, FString()});
	}
	return Music;
}

UGameManagerTestListener* FGameManagerTestWorld::NewListener(const TCHAR* Label) const
{
	return NewListener(*Manager, Label);
}

UGameManagerTestListener* FGameManagerTestWorld::NewListener(AGameManager& Manager, const TCHAR* Label)
{
	// The label is in place before Listen binds the handlers, so each line written to a shared log
	// carries it.
	UGameManagerTestListener* Listener = NewObject<UGameManagerTestListener>(Manager.ActorWorldAccessor());
	Listener->Label = Label;
	Listener->Listen(Manager);
	return Listener;
}

void FGameManagerTestWorld::StepSeconds(double Seconds) const
{
	// Rounds to the nearest whole frame: 0.5 s gives 32 frames, 0.51 s is 32.64 and gives 33, and
	// 0.005 s is 0.32 and gives none.
	const int32 Frames = static_cast<int32>(std::lround(Seconds / FrameSeconds));
	for (int32 Index = 0; Index < Frames; ++Index)
	{
		World->StepFrame(FrameSeconds);
	}
}
