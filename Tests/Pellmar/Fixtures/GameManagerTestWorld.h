#pragma once

#include "CoreMinimal.h"

#include <initializer_list>

class AGameManager;
class FAudioDevice;
class UGameManagerTestListener;
class UMetaSoundSource;
class UObject;
class USoundBase;
class UWorld;

// A playing world that holds one game manager, as the in-game level does, with the content its
// music side needs.
class FGameManagerTestWorld
{
public:
	// Exact in binary, so beats fall on the ends of frames.
	static constexpr float FrameSeconds = 1.f / 64.f;

	FGameManagerTestWorld();
	~FGameManagerTestWorld();
	FGameManagerTestWorld(const FGameManagerTestWorld&) = delete;
	FGameManagerTestWorld& operator=(const FGameManagerTestWorld&) = delete;

	UWorld& GetWorld() const { return *World; }
	AGameManager& GetManager() const { return *Manager; }
	FAudioDevice& GetAudioDevice() const;

	USoundBase* NewSound(const TCHAR* Name) const;
	// A music graph with the names the game uses and one integer beat track per interval.
	UMetaSoundSource* NewMusic(std::initializer_list<float> BeatIntervals) const;
	// The same music for another world's manager.
	static UMetaSoundSource* NewMusic(UObject& Outer, std::initializer_list<float> BeatIntervals);
	// Listens to the manager's delegates.
	UGameManagerTestListener* NewListener(const TCHAR* Label = TEXT("Listener")) const;
	// Listens to another world's manager.
	static UGameManagerTestListener* NewListener(AGameManager& Manager, const TCHAR* Label = TEXT("Listener"));

	void StepSeconds(double Seconds) const;

private:
	UWorld* World = nullptr;
	AGameManager* Manager = nullptr;
};
