#pragma once

#include "CoreMinimal.h"
#include "Gameplay/ObjectType.h"

#include <functional>

class AGameManager;
class AMoveBridge;
class APooledMemberProbe;
class APooledTestPlayer;
class ASpawnerProbe;
class UClass;
class UStaticMesh;
class UWorld;

// One request the spawner made of its content, as the content saw it.
struct FPoolRequest
{
	UClass* EnemyClass = nullptr;
	FTransform SpawnTransform;
	EMaskType EnemyType = EMaskType::None;
	EEnemyType EnemyAction = EEnemyType::Enemy;
};

// A playing world that holds a game manager, as the in-game level does, and the content the pooled
// actors and the spawner need: a member class whose steps and kills content would animate, and a
// spawner class whose SpawnEnemy makes and files the pool members.
class FPooledTestWorld
{
public:
	// Exact in binary: at the default speed one step-timer call moves exactly 7.8125 units.
	static constexpr float FrameSeconds = 1.f / 64.f;
	// Content's step, towards the player and past.
	static constexpr FVector StepAlongY = FVector(0.0, 100.0, 0.0);
	static constexpr FVector MemberBoxExtent = FVector(40.0, 20.0, 80.0);
	// Where SpawnSpawner puts the spawner's arrows: the lanes at X = +100, 0 and -100 far up the
	// bridge (lane 2's arrow turned and stretched), the kill arrow past the player and above the
	// members' origins, so that its trace crosses their boxes.
	static constexpr FVector Lane0Spawn = FVector(100.0, -1000.0, 0.0);
	static constexpr FVector Lane1Spawn = FVector(0.0, -1000.0, 0.0);
	static constexpr FVector Lane2Spawn = FVector(-100.0, -1000.0, 0.0);
	static constexpr FVector KillArrow = FVector(300.0, 150.0, 50.0);

	FPooledTestWorld();
	~FPooledTestWorld();
	FPooledTestWorld(const FPooledTestWorld&) = delete;
	FPooledTestWorld& operator=(const FPooledTestWorld&) = delete;

	UWorld& GetWorld() const { return *World; }
	AGameManager& GetManager() const { return *Manager; }
	// Content's member class: its PlayAnim, SpawnKillSoundFX and SetMaskType overrides log to the
	// member's EventLog (SetMaskType then calls its parent, as content must).
	UClass* GetMemberClass() const { return MemberClass; }
	// A content subclass of the member class, for pools of their own class.
	UClass* NewMemberSubclass() const;
	// Content's spawner class: SpawnEnemy logs the request to SpawnRequests and, given a class,
	// spawns the member deferred with its colour, kind and the level's game manager set on spawn,
	// gives it a box and files it in the pool of its kind.
	UClass* GetSpawnerClass() const { return SpawnerClass; }

	// A member as content spawns one: colour, kind and (optionally) the game manager set on spawn,
	// then begun, inactive. It steps StepAlongY and has a box of MemberBoxExtent.
	APooledMemberProbe* SpawnMember(EEnemyType Kind, const FVector& Location, bool bWithGameManager = true,
		EMaskType Colour = EMaskType::Red) const;
	// A player pawn whose capsule stands upright at Location.
	APooledTestPlayer* SpawnPlayer(const FVector& Location, float Radius = 34.f, float HalfHeight = 88.f) const;
	// A spawner of the content class with a member class for each kind and its arrows laid out as
	// above; Configure runs before it begins play.
	ASpawnerProbe* SpawnSpawner(const std::function<void(ASpawnerProbe&)>& Configure = {}) const;
	AMoveBridge* SpawnBridge() const;

	// One beat, as the game manager broadcasts it.
	void Beat() const;
	void StepFrames(int32 Count) const;
	// Steps frames until Done holds, at most MaxFrames of them; returns whether it came to hold.
	bool StepFramesUntil(const std::function<bool()>& Done, int32 MaxFrames) const;

	mutable TArray<FPoolRequest> SpawnRequests;

private:
	UWorld* World = nullptr;
	AGameManager* Manager = nullptr;
	UStaticMesh* MemberMesh = nullptr;
	UClass* MemberClass = nullptr;
	UClass* SpawnerClass = nullptr;
};
