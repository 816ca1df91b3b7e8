#pragma once

#include "CoreMinimal.h"
#include "Gameplay/ObjectType.h"

#include <cstdlib>
#include <functional>

// The spawner's random picks as its rules state them, for tests to derive what a seeded selection
// must do, and the generator's draws as the game takes them.
namespace SpawnerDrawModel
{
inline int32 NextDraw()
{
	return std::rand() & 0x7FFF;
}

// The next Count draws after seeding with Seed; the generator is left seeded with Seed again.
inline TArray<int32> DrawsOfSeed(uint32 Seed, int32 Count)
{
	std::srand(Seed);
	TArray<int32> Draws;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Draws.Add(NextDraw());
	}
	std::srand(Seed);
	return Draws;
}

// A percentage 0 to 100: below 75 an enemy, below 95 a wall, else a heart.
inline EEnemyType Kind(int32 Draw)
{
	const float Percent = static_cast<float>(Draw) * 0.0030518509f;
	return Percent < 75.f ? EEnemyType::Enemy : Percent < 95.f ? EEnemyType::Wall : EEnemyType::Heart;
}

inline int32 IndexOfThree(int32 Draw)
{
	return FMath::Min(static_cast<int32>(static_cast<float>(Draw) * 0.000091555528f), 2);
}

inline int32 Coin(int32 Draw)
{
	return FMath::Min(static_cast<int32>(2.f * (static_cast<float>(Draw) * 0.000030518509f)), 1);
}

// The first seed from 1 on whose next Count draws satisfy Wanted; the generator is left seeded
// with it. 0 when none of the first hundred thousand does.
inline uint32 SeedWhere(int32 Count, const std::function<bool(const TArray<int32>& Draws)>& Wanted)
{
	for (uint32 Seed = 1; Seed <= 100000; ++Seed)
	{
		if (Wanted(DrawsOfSeed(Seed, Count)))
		{
			return Seed;
		}
	}
	return 0;
}
}
