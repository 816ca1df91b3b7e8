#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Gameplay/ObjectType.h"

#include <functional>

class ACustomPlayerController_InGame;
class AGameManager;
class AMoveBridge;
class APlayerTestTarget;
class APooledMemberProbe;
class APlayers;
class ASpawnerProbe;
class AWidgetInWorld;
class FAudioDevice;
class UAnimMontage;
class UEnhancedInputLocalPlayerSubsystem;
class UInputAction;
class UInputMappingContext;
class UPlayerTestListener;
class USoundBase;
class UWorld;

// A playing world laid out as the in-game level: a game manager, a spawner that names the level's
// bridge, and the player pawn, possessed by the in-game controller of a local player whose mapping
// context ties keys to the pawn's move and mask actions. Key presses go through the whole input path.
// Without a display and music the manager waits at begin play, and tests wire the pawn themselves.
class FPlayerTestWorld
{
public:
	static constexpr float FrameSeconds = 1.f / 60.f;
	// Frames of a 0.2 s window: it ends in the twelfth frame after the one that opens it.
	static constexpr int32 WindowFrames = 12;

	// SetUpContent runs on the pawn before play begins, as content defaults would; AddToLevel then
	// places whatever else the level holds and sets the other content defaults.
	explicit FPlayerTestWorld(const std::function<void(APlayers&)>& SetUpContent = nullptr,
		const std::function<void(FPlayerTestWorld&)>& AddToLevel = nullptr);
	~FPlayerTestWorld();
	FPlayerTestWorld(const FPlayerTestWorld&) = delete;
	FPlayerTestWorld& operator=(const FPlayerTestWorld&) = delete;

	UWorld& GetWorld() const { return *World; }
	APlayers& GetPlayer() const { return *Player; }
	AGameManager& GetManager() const { return *Manager; }
	AMoveBridge& GetBridge() const { return *Bridge; }
	ASpawnerProbe& GetSpawner() const { return *Spawner; }
	ACustomPlayerController_InGame& GetController() const { return *Controller; }
	UPlayerTestListener& GetListener() const { return *Listener; }
	FAudioDevice& GetAudioDevice() const;
	// The level's display, once AddDisplay has placed it.
	AWidgetInWorld* GetDisplay() const { return Display; }
	AWidgetInWorld* AddDisplay();

	// What the run's start does for the pawn: hands it the game manager, which knows the spawner.
	void Wire() const;

	// A press of a key that gives the action this two-axis value, within one frame; the key is
	// released in the next.
	void PressMove(double X, double Y = 0.0) const;
	void PressMask(double X, double Y = 0.0) const;
	// One beat of the music, delivered in the audio phase of the next frame as the music's watch does.
	void Beat();

	void StepFrame() const;
	void StepFrames(int32 Count) const;
	void StepSeconds(double Seconds) const;

	USoundBase* NewSound(const TCHAR* Name) const;
	// A montage with a length, so that it plays.
	UAnimMontage* NewMontage() const;
	// What the body's anim instance was asked to play and stop, oldest first.
	const TArray<FAnimMontageCall>& MontageCalls() const;
	// Every sound heard so far, oldest first.
	TArray<const USoundBase*> SoundsHeard() const;
	// The first draw of the C runtime's generator after seeding it with Seed, masked to 15 bits.
	static int32 FirstDrawAfterSeed(unsigned int Seed);
	// The entry of a list of Count sounds that a draw picks: min(trunc(Draw * (1 / 32767) * Count),
	// Count - 1), with single-precision products.
	static int32 SoundIndexForDraw(int32 Draw, int32 Count);
	// A target of the given colour in front of the pawn, standing Ahead units along -Y from it and
	// Across units along X from the attack's line.
	APlayerTestTarget* SpawnTarget(EMaskType Colour, double Across = 0.0, double Ahead = MidAttackAhead) const;
	// A pooled member of the run, active, with a box that blocks the attack and the manager given on
	// spawn, standing as SpawnTarget places its targets. It steps towards the player along +Y.
	APooledMemberProbe* SpawnMember(EEnemyType Kind, EMaskType Colour, double Across = 0.0,
		double Ahead = MidAttackAhead) const;
	// How far in front of the pawn the middle of its attack lies.
	static constexpr double MidAttackAhead = 91.25;

private:
	void Press(UInputAction* Action, double X, double Y) const;
	FTransform InFrontOfPlayer(double Across, double Ahead) const;

	UEnhancedInputLocalPlayerSubsystem* Input = nullptr;
	UWorld* World = nullptr;
	AGameManager* Manager = nullptr;
	AMoveBridge* Bridge = nullptr;
	ASpawnerProbe* Spawner = nullptr;
	APlayers* Player = nullptr;
	ACustomPlayerController_InGame* Controller = nullptr;
	AWidgetInWorld* Display = nullptr;
	UPlayerTestListener* Listener = nullptr;
	UInputAction* MoveAction = nullptr;
	UInputAction* MaskAction = nullptr;
	UInputMappingContext* Context = nullptr;
	bool bBeatPending = false;
	int32 BeatValue = 0;
};
