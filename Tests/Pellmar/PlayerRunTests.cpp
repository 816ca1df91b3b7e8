/*
 * Runs the pawn together with the actors it meets in play: the manager, the spawner with its
 * bridge, and the pooled enemies, walls and hearts. Biome changes travel from the bridge to the
 * pawn through a binding made when the run starts, while attacks and contacts go directly between
 * the pawn and the members. The tests check the results on both sides, the pawn's lives, lane and
 * score as well as the member's collision and place.
 */
#include "Fixtures/PlayerTestListener.h"
#include "Fixtures/PlayerTestWorld.h"
#include "Fixtures/PooledMemberProbe.h"
#include "Fixtures/SpawnerProbe.h"

#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/Players.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

namespace
{
// The pawn among the run's other actors: the bridge's biomes reach it through the spawner, and the
// pooled members are what it attacks and what damages and heals it.
class PlayerRunTest : public testing::Test
{
protected:
	// Declared ahead of the references, which are initialised from it.
	FPlayerTestWorld TestWorld;
	APlayers& Player = TestWorld.GetPlayer();
	AGameManager& Manager = TestWorld.GetManager();
	AMoveBridge& Bridge = TestWorld.GetBridge();
	UPlayerTestListener& Listener = TestWorld.GetListener();
};

TEST_F(PlayerRunTest, TheBiomesOfTheSpawnersBridgeBlockTheLanes)
{
	TestWorld.Wire();
	EXPECT_EQ(Bridge.OnBiomeChange.NumBindings(), 1);
	// From the middle lane, index 1, this press leads to lane 0. Plank then occupies lane 0, and
	// the index reads 1 again: the pawn has been put off the blocked lane.
	TestWorld.PressMove(1.0);
	Bridge.OnBiomeChange.BroadcastDynamicMulticast(EBridgeType::Plank);
	EXPECT_EQ(Player.CurrentBiome, EBridgeType::Plank);
	EXPECT_EQ(Player.bIsPositionOccupied, (TArray<bool>{true, false, false}));
	EXPECT_EQ(Player.IndexPostion, 1);

	Bridge.OnBiomeChange.BroadcastDynamicMulticast(EBridgeType::Normal);
	TestWorld.PressMove(1.0);
	EXPECT_EQ(Player.IndexPostion, 0);

	// Every start of the run binds again.
	TestWorld.Wire();
	EXPECT_EQ(Bridge.OnBiomeChange.NumBindings(), 2);
}

TEST_F(PlayerRunTest, WithoutASpawnerOrItsBridgeNoBiomeArrivesButTheBeatStillCounts)
{
	// The pawn finds the bridge through the manager's spawner. False cuts the chain at the
	// spawner, true keeps the spawner and cuts it at the bridge.
	for (const bool bWithSpawner : {false, true})
	{
		SCOPED_TRACE(bWithSpawner);
		FPlayerTestWorld CaseWorld;
		if (bWithSpawner)
		{
			CaseWorld.GetSpawner().MoveBridgeRef = nullptr;
		}
		else
		{
			CaseWorld.GetManager().SpawnerEnemyRef = nullptr;
		}
		// The references are cleared before this call because the start of the run is when the
		// pawn follows them to bind.
		CaseWorld.Wire();
		EXPECT_EQ(CaseWorld.GetBridge().OnBiomeChange.NumBindings(), 0);
		CaseWorld.GetBridge().OnBiomeChange.BroadcastDynamicMulticast(EBridgeType::City_OneWay);
		EXPECT_EQ(CaseWorld.GetPlayer().CurrentBiome, EBridgeType::Normal);
		CaseWorld.Beat();
		CaseWorld.PressMove(-1.0);
		EXPECT_EQ(CaseWorld.GetPlayer().IndexPostion, 2);
		// The bonus for a move on the beat, 5 x 1: the binding to the beat does not pass through
		// the spawner.
		EXPECT_EQ(CaseWorld.GetManager().Scoring, 5);
	}
}

TEST_F(PlayerRunTest, APerfectKillOfAPooledEnemy)
{
	TestWorld.Wire();
	APooledMemberProbe* Enemy = TestWorld.SpawnMember(EEnemyType::Enemy, EMaskType::Yellow);
	TestWorld.PressMask(0.0, 1.0);
	// The same two awards as for any perfect kill: 200 x 1.25 = 250, then 200 x 1.5 = 300 on top.
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Mask 1", "Multiplicator 1.25", "Score 250", "Perfect", "Multiplicator 1.5",
								 "Score 550"}));
	// A killed enemy stops colliding but stays in play until content parks it.
	EXPECT_FALSE(Enemy->GetActorEnableCollision());
	EXPECT_TRUE(Enemy->bIsReallySpawn);
	TestWorld.PressMask(0.0, 1.0);
	// With its collision off, the enemy no longer blocks the attack, so the second press finds
	// nothing.
	EXPECT_EQ(Listener.Misses, 1);
}

TEST_F(PlayerRunTest, AWallOfTheMasksColourReportsBackAndStaysInPlay)
{
	TestWorld.Wire();
	APooledMemberProbe* Wall = TestWorld.SpawnMember(EEnemyType::Wall, EMaskType::Pink, 20.0);
	TestWorld.PressMask(-1.0);
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Mask 2", "Score 100", "Nice"}));
	EXPECT_TRUE(Wall->GetActorEnableCollision());
	EXPECT_TRUE(Wall->bIsReallySpawn);

	// Walls get no colour of their own from the spawner: no mask input matches them.
	Wall->EnemyType = EMaskType::None;
	TestWorld.PressMask(-1.0);
	// The mask is the last entry, with no miss and no score after it: the wall still blocks the
	// attack, but its colour does not match.
	EXPECT_EQ(Listener.Log.Last(), FString("Mask 2"));
}

TEST_F(PlayerRunTest, AnEnemyThatReachesThePlayerCostsOneLifeForItsWholeContact)
{
	TestWorld.Wire();
	USoundBase* Hit = TestWorld.NewSound(TEXT("Hit"));
	Player.SoundHit = {Hit};
	// It starts 100 ahead, exactly one step from the player's line.
	APooledMemberProbe* Enemy = TestWorld.SpawnMember(EEnemyType::Enemy, EMaskType::Red, 0.0, 100.0);
	// One step brings it onto the player's line; it keeps touching the player while it stays.
	Manager.OnHeartBeat.BroadcastDynamicMulticast(0.0f);
	TestWorld.StepSeconds(1.0);
	EXPECT_EQ(Enemy->GetActorLocation().Y, 0.0);
	EXPECT_EQ(Player.Live, 2);
	EXPECT_EQ(Listener.DamagedLives, (TArray<int32>{2}));
	// The enemy deals damage in each timer call that finds the player. The invincibility set by
	// the first hit keeps the later ones from costing another life or playing the sound again.
	EXPECT_TRUE(Player.bIsInvincible);
	EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Hit}));
}

TEST_F(PlayerRunTest, AHeartThatReachesThePlayerGivesALifeBackAndParks)
{
	TestWorld.Wire();
	USoundBase* Heal = TestWorld.NewSound(TEXT("Heal"));
	Player.SoundHeal = {Heal};
	// Lowered first, so that the life given back can be seen.
	Player.Live = 1;
	APooledMemberProbe* Heart = TestWorld.SpawnMember(EEnemyType::Heart, EMaskType::None, 0.0, 100.0);
	Manager.OnHeartBeat.BroadcastDynamicMulticast(0.0f);
	TestWorld.StepSeconds(1.0);
	EXPECT_EQ(Player.Live, 2);
	EXPECT_EQ(Listener.Lives, (TArray<int32>{2}));
	EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Heal}));
	EXPECT_FALSE(Heart->bIsReallySpawn);
	EXPECT_EQ(Heart->GetActorLocation(), FVector(0.0, 0.0, -3000.0));
}
}
