#pragma once

#include "Fixtures/PlayerTestWorld.h"

#include "Audio/AudioDevice.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

// For a few seeds: seeds the generator, runs PlayOnce and expects exactly one sound, the entry of
// Sounds that the seed's first draw picks, as a 2D sound at Volume and pitch 1 from its start.
inline void ExpectSeededSoundPicks(const FPlayerTestWorld& TestWorld, const TArray<USoundBase*>& Sounds, float Volume,
	const std::function<void()>& PlayOnce)
{
	for (const unsigned int Seed : {1u, 7u, 2024u, 31337u})
	{
		SCOPED_TRACE(Seed);
		const int32 Expected = FPlayerTestWorld::SoundIndexForDraw(FPlayerTestWorld::FirstDrawAfterSeed(Seed), Sounds.Num());
		TestWorld.GetAudioDevice().ClearPlayedSounds();
		std::srand(Seed);
		PlayOnce();
		const TArray<FPlayedSound>& Played = TestWorld.GetAudioDevice().GetPlayedSounds();
		ASSERT_EQ(Played.Num(), 1);
		EXPECT_EQ(Played[0].Sound.Get(), Sounds[Expected]);
		EXPECT_EQ(Played[0].Volume, Volume);
		EXPECT_EQ(Played[0].Pitch, 1.0f);
		EXPECT_EQ(Played[0].StartTime, 0.0f);
		EXPECT_TRUE(Played[0].b2D);
	}
}
