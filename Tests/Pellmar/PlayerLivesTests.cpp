/*
 * Takes the pawn through damage, invincibility, healing and death, and checks what each reports,
 * plays and shows. Damage arrives through ApplyDamage; if accepted, it costs a life, resets the
 * combo through the manager, plays a hit sound and then starts an invincibility or ends the
 * player's life. Heals arrive through the interaction interface. Live, bIsAlive and bIsInvincible
 * carry the state between calls, and a timer normally clears the last one. A test that wants a
 * second damage to count must first wait out the invincibility or stop it.
 */
#include "Fixtures/PlayerTestListener.h"
#include "Fixtures/PlayerTestTarget.h"
#include "Fixtures/PlayerTestWorld.h"
#include "PlayerTestExpectations.h"

#include "Audio/AudioDevice.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// A player with its overlay material and one sound in each of its life lists, wired to the run.
class PlayerLivesTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// One sound in each list leaves the random pick no choice, so the tests can compare the
		// exact order of sounds.
		Player.SoundHit = {Hit};
		Player.SoundDeath = {Death};
		Player.SoundHeal = {Heal};
		Manager.EndComboSoundClass = Break;
		TestWorld.Wire();
	}

	// Damage as an enemy or wall in contact deals it.
	float Damage(float Amount = 10.0f) const { return UGameplayStatics::ApplyDamage(&Player, Amount, nullptr, Enemy, nullptr); }

	bool Invincible() const { return Player.bIsInvincible; }

	// The callback supplies the material while the test world is being built; SetUp would come too
	// late for that, as it runs after the members are constructed.
	FPlayerTestWorld TestWorld{[](APlayers& Content)
		{ Content.InvincibleMaterial = NewObject<UMaterialInstanceConstant>(Content.ActorWorldAccessor()); }};
	APlayers& Player = TestWorld.GetPlayer();
	AGameManager& Manager = TestWorld.GetManager();
	UPlayerTestListener& Listener = TestWorld.GetListener();
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Red, 0.0, -1000.0);
	USoundBase* Hit = TestWorld.NewSound(TEXT("Hit"));
	USoundBase* Death = TestWorld.NewSound(TEXT("Death"));
	USoundBase* Heal = TestWorld.NewSound(TEXT("Heal"));
	USoundBase* Break = TestWorld.NewSound(TEXT("Break"));
};

TEST_F(PlayerLivesTest, ThreeDamagesEndTheRunWithTheHitThenTheDeathSound)
{
	Manager.Multiplicator = 2.0f;
	Damage();
	EXPECT_EQ(Player.Live, 2);
	// The multiplier was raised to 2 so that its reset to 1 shows. The reset comes after both life
	// reports, yet before the hit sound, so Break is heard ahead of Hit.
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Damage 2", "Lives 2", "Multiplicator 1"}));
	EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Break, Hit}));
	EXPECT_TRUE(Invincible());
	ASSERT_TRUE(Player.MaterialInstanceDynamic.IsValid());
	EXPECT_EQ(Player.SkeletalMeshComponent->GetOverlayMaterial(), Player.MaterialInstanceDynamic.Get());

	// Longer than the invincibility of 2 s, so the next damage is accepted.
	TestWorld.StepSeconds(2.5);
	EXPECT_FALSE(Invincible());
	EXPECT_EQ(Player.SkeletalMeshComponent->GetOverlayMaterial(), nullptr);
	Damage();
	TestWorld.StepSeconds(2.5);
	TestWorld.GetAudioDevice().ClearPlayedSounds();
	Damage();

	EXPECT_EQ(Listener.DamagedLives, (TArray<int32>{2, 1, 0}));
	EXPECT_EQ(Listener.Lives, (TArray<int32>{2, 1, 0}));
	EXPECT_FALSE(Player.bIsAlive);
	// The last damage runs through the same steps as the others, and the death sound comes on top.
	EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Break, Hit, Death}));
	// Dead, so no invincibility and no overlay.
	EXPECT_FALSE(Invincible());
	EXPECT_EQ(Player.SkeletalMeshComponent->GetOverlayMaterial(), nullptr);
	// The handle may still hold the value of an earlier timer, so either an invalid handle or one
	// without a timer will do.
	EXPECT_FALSE(Player.InvincibilityTimerHandle.IsValid() &&
		TestWorld.GetWorld().WorldTimerManagerAccessor().FindTimerByHandle(Player.InvincibilityTimerHandle));

	// Dead: damage costs nothing more, and the pawn takes no input.
	Listener.Log.Empty();
	Damage();
	TestWorld.PressMove(1.0);
	TestWorld.PressMask(-1.0);
	EXPECT_EQ(Player.Live, 0);
	EXPECT_EQ(Player.IndexPostion, 1);
	EXPECT_TRUE(Listener.Log.IsEmpty());
}

TEST_F(PlayerLivesTest, TheInvincibilityAfterALostLifeIgnoresDamageUntilItEnds)
{
	Damage();
	TestWorld.StepSeconds(1.0);
	Listener.Log.Empty();
	TestWorld.GetAudioDevice().ClearPlayedSounds();
	// The caller gets the full amount back even though no life was taken, so the return value does
	// not tell whether the damage counted.
	EXPECT_EQ(Damage(7.0f), 7.0f);
	EXPECT_EQ(Player.Live, 2);
	EXPECT_TRUE(Listener.Log.IsEmpty());
	EXPECT_TRUE(TestWorld.SoundsHeard().IsEmpty());

	// 1.0 + 1.5 = 2.5 s since the first damage, past its 2 s.
	TestWorld.StepSeconds(1.5);
	Damage();
	EXPECT_EQ(Player.Live, 1);
	EXPECT_TRUE(Invincible());
	// The new invincibility runs its full length from this damage.
	TestWorld.StepSeconds(1.9);
	// 1.9 s is still within the new 2 s; the 0.2 s that follow bring it to 2.1 s and past the end.
	EXPECT_TRUE(Invincible());
	TestWorld.StepSeconds(0.2);
	EXPECT_FALSE(Invincible());
}

TEST_F(PlayerLivesTest, EveryAcceptedDamageCostsOneLifeWhateverItsAmountAndPassesTheAmountOn)
{
	for (const float Amount : {10.0f, 0.5f, 1000.0f, -3.0f})
	{
		SCOPED_TRACE(Amount);
		Player.Live = 3;
		// Without this the second amount would meet the invincibility left by the first and cost
		// nothing.
		Player.StopInvincibility();
		EXPECT_EQ(Damage(Amount), Amount);
		EXPECT_EQ(Player.Live, 2);
	}
}

TEST_F(PlayerLivesTest, WithoutAManagerALostLifeResetsNothingAndTheLastDoesNotEndTheRun)
{
	Player.GameManagerRef = nullptr;
	Manager.Multiplicator = 2.0f;
	Player.Live = 1;
	Damage();
	EXPECT_EQ(Manager.Multiplicator, 2.0f);
	// The pawn dies by itself; only the manager's part is missing. That is also why no Break sound
	// is heard.
	EXPECT_FALSE(Player.bIsAlive);
	EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Hit, Death}));
}

TEST_F(PlayerLivesTest, EmptyLifeSoundListsAndEntriesPlayNothing)
{
	Player.SoundHit.Empty();
	Player.SoundDeath = {nullptr};
	Player.Live = 1;
	const int32 FirstDraw = FPlayerTestWorld::FirstDrawAfterSeed(12);
	// Relies on the helper leaving the generator just after its first draw, so this is the second
	// number of seed 12.
	const int32 SecondDraw = std::rand() & 0x7FFF;
	std::srand(12);
	Damage();
	// The death list's one empty entry is drawn for; the empty hit list is not.
	EXPECT_EQ(std::rand() & 0x7FFF, SecondDraw);
	EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Break}));
	EXPECT_FALSE(Player.bIsAlive);

	Player.SoundHeal.Empty();
	std::srand(12);
	IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(&Player);
	// An empty list draws nothing, so the first number of the seed is still to come.
	EXPECT_EQ(std::rand() & 0x7FFF, FirstDraw);
	EXPECT_EQ(Player.Live, 1);
}

TEST_F(PlayerLivesTest, LifeSoundsArePickedAtRandomAndPlayedAtThePawnsVolume)
{
	Player.VolumeMultiplier = 0.8f;
	Player.SoundHeal = {Heal, TestWorld.NewSound(TEXT("Heal2")), TestWorld.NewSound(TEXT("Heal3"))};
	// A heal plays its sound even at full lives, so it can be repeated without resetting anything.
	ExpectSeededSoundPicks(TestWorld, Player.SoundHeal, 0.8f,
		[this]() { IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(&Player); });
	// The combo's end would add its own sound to every damage and mix with the hit sounds being
	// compared.
	Manager.EndComboSoundClass = nullptr;
	Player.SoundHit = {Hit, TestWorld.NewSound(TEXT("Hit2"))};
	ExpectSeededSoundPicks(TestWorld, Player.SoundHit, 0.8f,
		[this]()
		{
			// Restores the lives and the vulnerability before each damage, so that every one is
			// accepted and plays a hit sound.
			Player.Live = 3;
			Player.StopInvincibility();
			Damage();
		});
}

struct FHealCase
{
	int32 Before;
	int32 After;
};

TEST_F(PlayerLivesTest, AHealAddsOneLifeBetweenZeroAndThree)
{
	// One is added first and the sum then clamped: 5 + 1 = 6 becomes 3, and -4 + 1 = -3 becomes 0.
	// At 3 nothing changes, yet the lives are still reported and the sound played.
	const FHealCase Cases[] = {{2, 3}, {3, 3}, {5, 3}, {-4, 0}, {0, 1}};
	for (const FHealCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Before);
		Player.Live = Case.Before;
		Listener.Lives.Empty();
		TestWorld.GetAudioDevice().ClearPlayedSounds();
		IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(&Player);
		EXPECT_EQ(Player.Live, Case.After);
		EXPECT_EQ(Listener.Lives, (TArray<int32>{Case.After}));
		EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Heal}));
	}
	// A heal never reports a damage.
	EXPECT_TRUE(Listener.DamagedLives.IsEmpty());
}

TEST_F(PlayerLivesTest, AHealAfterTheDeathRaisesTheLivesButNotThePlayer)
{
	Player.Live = 1;
	Damage();
	ASSERT_FALSE(Player.bIsAlive);
	IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(&Player);
	EXPECT_EQ(Player.Live, 1);
	EXPECT_EQ(Listener.Lives.Last(), 1);
	EXPECT_FALSE(Player.bIsAlive);
	// Longer than any invincibility, so the damage below is refused because the player is dead.
	TestWorld.StepSeconds(3.0);
	Damage();
	EXPECT_EQ(Player.Live, 1);
}

TEST_F(PlayerLivesTest, StartingAnInvincibilityAgainKeepsItsEnd)
{
	Damage();
	FTimerManager& Timers = TestWorld.GetWorld().WorldTimerManagerAccessor();
	const FTimerHandle Timer = Player.InvincibilityTimerHandle;
	TestWorld.StepSeconds(1.0);
	const float Remaining = Timers.GetTimerRemaining(Timer);
	Player.StartInvincibility();
	EXPECT_EQ(Player.InvincibilityTimerHandle, Timer);
	// No time was stepped in between, so an equal remainder shows that the second start left the
	// running timer alone. A restart would have put it back to 2 s.
	EXPECT_EQ(Timers.GetTimerRemaining(Timer), Remaining);

	// Started by content while vulnerable, it lasts the set duration.
	TestWorld.StepSeconds(1.5);
	ASSERT_FALSE(Invincible());
	Player.StartInvincibility();
	EXPECT_TRUE(Invincible());
	EXPECT_EQ(Player.SkeletalMeshComponent->GetOverlayMaterial(), Player.MaterialInstanceDynamic.Get());
	EXPECT_EQ(Timers.GetTimerRate(Player.InvincibilityTimerHandle), 2.0f);
	// Starting it from content costs no life.
	EXPECT_EQ(Player.Live, 2);
}

TEST_F(PlayerLivesTest, StoppingTheInvincibilityFromContentMakesThePlayerVulnerableAtOnce)
{
	Damage();
	Player.StopInvincibility();
	EXPECT_FALSE(Invincible());
	EXPECT_EQ(Player.SkeletalMeshComponent->GetOverlayMaterial(), nullptr);
	// The pending timer still calls it later, which changes nothing.
	EXPECT_NE(TestWorld.GetWorld().WorldTimerManagerAccessor().FindTimerByHandle(Player.InvincibilityTimerHandle), nullptr);
	TestWorld.StepSeconds(2.5);
	EXPECT_FALSE(Invincible());
	Damage();
	EXPECT_EQ(Player.Live, 1);
}

TEST_F(PlayerLivesTest, WithoutADurationTheInvincibilityLastsUntilStopped)
{
	// As with the beat window, a length of zero sets no timer, so only a call to StopInvincibility
	// ends this state.
	Player.InvincibilityDuration = 0.0f;
	Damage();
	EXPECT_FALSE(Player.InvincibilityTimerHandle.IsValid());
	TestWorld.StepSeconds(10.0);
	EXPECT_TRUE(Invincible());
	Damage();
	EXPECT_EQ(Player.Live, 2);
	Player.StopInvincibility();
	Damage();
	EXPECT_EQ(Player.Live, 1);
}

TEST_F(PlayerLivesTest, WithoutTheOverlayOrTheBodyTheInvincibilityStillWorks)
{
	// The flag and its timer do not depend on the overlay, which is only the visible sign.
	Player.MaterialInstanceDynamic = nullptr;
	Damage();
	EXPECT_TRUE(Invincible());
	EXPECT_EQ(Player.SkeletalMeshComponent->GetOverlayMaterial(), nullptr);
	TestWorld.StepSeconds(2.5);

	// Both the start and the timed end must now cope without a mesh to put the overlay on or take
	// it from.
	Player.SkeletalMeshComponent = nullptr;
	Damage();
	EXPECT_TRUE(Invincible());
	TestWorld.StepSeconds(2.5);
	EXPECT_FALSE(Invincible());
}
}
