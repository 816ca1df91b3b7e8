/*
 * Drives the pawn's mask input in a small test world and checks what one press sets off: the
 * colour chosen, the meshes, the sound, the attack and the score. The listener records events in
 * the order they arrive, so comparing its log checks the sequence as well as the values. Wire
 * connects the pawn to the manager; tests that leave it out show what the pawn does by itself.
 * Where hit windows matter, the tests step the world's time and look at the flags on both sides of
 * a window's end.
 */
#include "EngineTestHelpers.h"
#include "Fixtures/PlayerTestListener.h"
#include "Fixtures/PlayerTestObstacle.h"
#include "Fixtures/PlayerTestTarget.h"
#include "Fixtures/PlayerTestWorld.h"
#include "PlayerTestExpectations.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Audio/AudioDevice.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
// The perfect limit with the default factor: half of the attack's 109.5, times 0.16, in single precision.
const float PerfectLimit = 54.75f * 0.16f;

// Each test gets its own world, so score, multiplier and windows start afresh. The pawn starts on
// Red and takes part in scoring only once a test calls Wire.
class PlayerMaskTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_NE(GEngine, nullptr);
		// The engine object outlives a single test. Without clearing, ShowsMessage could find a
		// text left by an earlier test and the checks for an absent message would fail.
		GEngine->ClearOnScreenMessages();
	}

	USkeletalMesh* NewMesh() const { return NewObject<USkeletalMesh>(&TestWorld.GetWorld()); }

	// Compares whole texts, so a number inside a message has to match in all its printed decimals,
	// as in "HalfDistance: 54.750000".
	bool ShowsMessage(const FString& Text) const
	{
		for (const FOnScreenMessage& Message : GEngine->GetOnScreenMessages())
		{
			if (Message.Message == Text)
			{
				return true;
			}
		}
		return false;
	}

	// Has to stay the first member: the references below are initialised from it, and members are
	// initialised in the order of their declaration.
	FPlayerTestWorld TestWorld;
	APlayers& Player = TestWorld.GetPlayer();
	AGameManager& Manager = TestWorld.GetManager();
	UPlayerTestListener& Listener = TestWorld.GetListener();
};

struct FColourCase
{
	double X;
	double Y;
	EMaskType Colour;
};

TEST_F(PlayerMaskTest, TheInputsDirectionChoosesTheColour)
{
	// The rows fix the precedence. X at 1 wins over Y, so (1, 1) is Red; a full Y of either sign
	// comes next, so (-1, 1) is Yellow; X at -1 gives Pink only when Y is not full. Zero and the
	// half deflections end at Red.
	const FColourCase Cases[] = {
		{1.0, 0.0, EMaskType::Red},
		{1.0, 1.0, EMaskType::Red},
		{0.0, 1.0, EMaskType::Yellow},
		{0.0, -1.0, EMaskType::Yellow},
		{-1.0, 1.0, EMaskType::Yellow},
		{-1.0, 0.0, EMaskType::Pink},
		{0.0, 0.0, EMaskType::Red},
		{0.5, 0.0, EMaskType::Red},
		{-0.5, 0.0, EMaskType::Red},
		{0.0, 0.5, EMaskType::Red},
	};
	for (const FColourCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "(" << Case.X << ", " << Case.Y << ")");
		// Starting each row from None makes every press a change of colour. Otherwise a Red row
		// after a Red row would keep the older LastMask, and the check for None below would fail.
		Player.SetCurrentMask(EMaskType::None);
		Listener.Masks.Empty();
		TestWorld.PressMask(Case.X, Case.Y);
		EXPECT_EQ(Player.CurrentMask, Case.Colour);
		EXPECT_EQ(Player.GetCurrentMask(), Case.Colour);
		EXPECT_EQ(Player.LastMask, EMaskType::None);
		EXPECT_EQ(Listener.Masks, (TArray<EMaskType>{Case.Colour}));
	}
}

TEST_F(PlayerMaskTest, TheHeadWearsTheNewMaskAndTheBodyTheOneBefore)
{
	USkeletalMesh* Meshes[] = {NewMesh(), NewMesh(), NewMesh()};
	// The array is indexed by colour: 0 is Red, 1 is Yellow, 2 is Pink.
	Player.MaskMeshes = {Meshes[0], Meshes[1], Meshes[2]};
	Player.SoundMaskChange = {TestWorld.NewSound(TEXT("Mask"))};

	TestWorld.PressMask(-1.0);
	EXPECT_EQ(Player.CurrentMask, EMaskType::Pink);
	EXPECT_EQ(Player.LastMask, EMaskType::Red);
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetSkeletalMeshAsset(), Meshes[2]);
	EXPECT_EQ(Player.MaskBodyMeshComponent->GetSkeletalMeshAsset(), Meshes[0]);

	// The same colour again changes no mesh and keeps the colour before, but is a full input.
	Player.MaskHeadMeshComponent->SetSkeletalMeshAsset(nullptr);
	// With both components emptied first, a repeated press that wrote its meshes again would show.
	// Had the head kept the Pink mesh, writing it once more would look the same as leaving it.
	Player.MaskBodyMeshComponent->SetSkeletalMeshAsset(nullptr);
	TestWorld.PressMask(-1.0);
	EXPECT_EQ(Player.LastMask, EMaskType::Red);
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetSkeletalMeshAsset(), nullptr);
	EXPECT_EQ(Player.MaskBodyMeshComponent->GetSkeletalMeshAsset(), nullptr);
	EXPECT_EQ(Listener.Masks, (TArray<EMaskType>{EMaskType::Pink, EMaskType::Pink}));
	// Sound and attack do not depend on a change of colour: two presses give two sounds and, with
	// no target in the world, two misses.
	EXPECT_EQ(TestWorld.SoundsHeard().Num(), 2);
	EXPECT_EQ(Listener.Misses, 2);

	// Yellow after Pink: the head shows Yellow, the body Pink.
	TestWorld.PressMask(0.0, 1.0);
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetSkeletalMeshAsset(), Meshes[1]);
	EXPECT_EQ(Player.MaskBodyMeshComponent->GetSkeletalMeshAsset(), Meshes[2]);
}

TEST_F(PlayerMaskTest, SetCurrentMaskChangesTheColourAlone)
{
	USkeletalMesh* Meshes[] = {NewMesh(), NewMesh(), NewMesh()};
	Player.MaskMeshes = {Meshes[0], Meshes[1], Meshes[2]};
	// Only CurrentMask is written here. LastMask, the meshes and the listeners are the work of a
	// press, which compares its new colour with CurrentMask to decide whether there is anything to
	// update.
	Player.SetCurrentMask(EMaskType::Pink);
	EXPECT_EQ(Player.CurrentMask, EMaskType::Pink);
	EXPECT_EQ(Player.LastMask, EMaskType::Red);
	EXPECT_TRUE(Listener.Log.IsEmpty());
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetSkeletalMeshAsset(), nullptr);

	// The colour did not change, so the meshes are not updated.
	TestWorld.PressMask(-1.0);
	EXPECT_EQ(Player.LastMask, EMaskType::Red);
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetSkeletalMeshAsset(), nullptr);
	EXPECT_EQ(Listener.Masks, (TArray<EMaskType>{EMaskType::Pink}));
}

TEST_F(PlayerMaskTest, AMaskWithoutAMeshLeavesItsComponentAlone)
{
	USkeletalMesh* Red = NewMesh();
	USkeletalMesh* Worn = NewMesh();
	// Two entries for three colours. Pink's index 2 lies past the end, so its component is
	// skipped; Yellow's index 1 exists and holds null, so it is applied and clears the component.
	Player.MaskMeshes = {Red, nullptr};
	Player.MaskHeadMeshComponent->SetSkeletalMeshAsset(Worn);

	TestWorld.PressMask(-1.0);
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetSkeletalMeshAsset(), Worn);
	EXPECT_EQ(Player.MaskBodyMeshComponent->GetSkeletalMeshAsset(), Red);

	// An empty entry is applied as it is; Pink still has no mesh for the body.
	TestWorld.PressMask(0.0, 1.0);
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetSkeletalMeshAsset(), nullptr);
	EXPECT_EQ(Player.MaskBodyMeshComponent->GetSkeletalMeshAsset(), Red);

	// No mesh at all: nothing is read.
	Player.MaskMeshes.Empty();
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Player.CurrentMask, EMaskType::Red);
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetSkeletalMeshAsset(), nullptr);
}

TEST_F(PlayerMaskTest, EachMaskInputPlaysOneRandomSoundOrNoneFromAnEmptyList)
{
	Player.SoundMaskChange = {TestWorld.NewSound(TEXT("A")), TestWorld.NewSound(TEXT("B"))};
	Player.VolumeMultiplier = 0.3f;
	// The helper presses once for each of its four seeds and expects the sound picked by the
	// seed's first draw, so nothing in a mask input may draw a random number ahead of the sound.
	ExpectSeededSoundPicks(TestWorld, Player.SoundMaskChange, 0.3f, [this]() { TestWorld.PressMask(0.0, 1.0); });

	// A null entry can be picked like any other; it plays nothing and the input carries on.
	Player.SoundMaskChange = {nullptr};
	TestWorld.GetAudioDevice().ClearPlayedSounds();
	TestWorld.PressMask(1.0);
	EXPECT_TRUE(TestWorld.SoundsHeard().IsEmpty());

	Player.SoundMaskChange.Empty();
	// Worked out before the generator is seeded for the press, so that finding the expected number
	// cannot use up a draw in between.
	const int32 NextDraw = FPlayerTestWorld::FirstDrawAfterSeed(5);
	std::srand(5);
	TestWorld.PressMask(-1.0);
	EXPECT_TRUE(TestWorld.SoundsHeard().IsEmpty());
	// The next draw is still the seed's first one, which shows that an empty list takes no number
	// from the generator. The bit mask keeps the low 15 bits, 0 to 32767.
	EXPECT_EQ(std::rand() & 0x7FFF, NextDraw);
	// The rest of the input happens as usual.
	EXPECT_EQ(Player.CurrentMask, EMaskType::Pink);
	// Four presses from the seeded picks, one with the null entry and one with the empty list, all
	// without a target.
	EXPECT_EQ(Listener.Misses, 6);
}

TEST_F(PlayerMaskTest, APerfectKillInAFreshRunIsAwardedTwiceFeedbackFirst)
{
	USoundBase* Combo = TestWorld.NewSound(TEXT("Combo"));
	Manager.StartComboSoundClass = Combo;
	TestWorld.Wire();
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Red);

	TestWorld.PressMask(1.0);

	EXPECT_EQ(Enemy->DamageAmounts, (TArray<float>{10.0f}));
	EXPECT_EQ(Enemy->LastCauser, &Player);
	// The enemy's report back to the pawn awards first: the multiplier goes from 1 to 1.25 and 200
	// x 1.25 = 250. The award for the kill itself follows: 1.5, and 200 x 1.5 = 300 makes 550.
	// Only the report announces "Perfect".
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Mask 0", "Hit 10", "Multiplicator 1.25", "Score 250", "Perfect",
								 "Multiplicator 1.5", "Score 550"}));
	EXPECT_EQ(Manager.Scoring, 550);
	EXPECT_EQ(Manager.Multiplicator, 1.5f);
	// Only the second raise starts from 1.25, so only it is heard.
	EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Combo}));
	EXPECT_TRUE(Player.bTimeMove);
	EXPECT_TRUE(ShowsMessage("PERFECT HIT ENEMY!"));
	// The attack covers 36.5 to 146 ahead, a length of 109.5, and half of that is 54.75. By
	// default the target stands in the middle of it, hence the distance of 0 below.
	EXPECT_TRUE(ShowsMessage("HalfDistance: 54.750000"));
	EXPECT_TRUE(ShowsMessage("DistanceBetweenMidPointAndHit: 0.000000"));

	TestWorld.StepSeconds(0.25);
	EXPECT_FALSE(Player.bTimeMove);
}

TEST_F(PlayerMaskTest, AHitAwayFromTheMiddleIsANormalKill)
{
	TestWorld.Wire();
	// 20 to the side is over the limit of 54.75 x 0.16 = 8.76, so the kill earns a plain 100 once
	// and the multiplier is not raised.
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Yellow, 20.0);
	TestWorld.PressMask(0.0, -1.0);
	EXPECT_EQ(Enemy->DamageAmounts, (TArray<float>{10.0f}));
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Mask 1", "Hit 10", "Score 100", "Nice"}));
	EXPECT_EQ(Manager.Multiplicator, 1.0f);
	EXPECT_FALSE(Player.bTimeMove);
	EXPECT_FALSE(ShowsMessage("PERFECT HIT ENEMY!"));
	EXPECT_TRUE(ShowsMessage("DistanceBetweenMidPointAndHit: 20.000000"));
}

TEST_F(PlayerMaskTest, AMaskInputOnTheBeatAddsItsBonusAfterTheKill)
{
	TestWorld.Wire();
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Red, 20.0);
	Manager.Multiplicator = 1.5f;
	TestWorld.Beat();
	TestWorld.PressMask(1.0);
	// 100 x 1.5 for the kill, then 5 x 1.5 = 7.5 rounded up.
	EXPECT_EQ(Listener.Scores, (TArray<int32>{150, 158}));

	// A miss on the beat still earns the bonus, after the reset.
	Enemy->SetActorLocation(FVector(0.0, 1000.0, 0.0));
	TestWorld.PressMask(-1.0);
	// The miss first takes the multiplier from 1.5 to 1, then the bonus adds 5 x 1 to 158. A bonus
	// taken ahead of the reset would have been 7.5, rounded to 8.
	EXPECT_EQ(Listener.Scores, (TArray<int32>{150, 158, 163}));
	EXPECT_EQ(Manager.Multiplicator, 1.0f);
}

struct FPerfectCase
{
	const char* Name;
	// Sideways distance from the pawn's lane along X; Ahead is measured along the attack from the
	// pawn.
	double Across;
	double Ahead;
	bool bPerfect;
};

TEST_F(PlayerMaskTest, AHitIsPerfectUpToTheLimitInTheHorizontalPlane)
{
	const double Limit = PerfectLimit;
	// The smallest single-precision value above the limit; 100 only gives the direction. The step
	// is taken on the float, since the next double would be too close to tell apart once narrowed
	// to single precision.
	const double JustOver = std::nextafter(PerfectLimit, 100.0f);
	// The two diagonal rows show that the straight distance counts, not each axis alone: 6 by 6 is
	// about 8.49 and under 8.76, while 7 by 7 is about 9.90 and over it, although 7 by itself
	// would pass.
	const FPerfectCase Cases[] = {
		{"in the middle", 0.0, FPlayerTestWorld::MidAttackAhead, true},
		{"at the limit across", Limit, FPlayerTestWorld::MidAttackAhead, true},
		{"at the limit across, other side", -Limit, FPlayerTestWorld::MidAttackAhead, true},
		{"at the limit along", 0.0, FPlayerTestWorld::MidAttackAhead + Limit, true},
		{"just over the limit", JustOver, FPlayerTestWorld::MidAttackAhead, false},
		{"just over, along", 0.0, FPlayerTestWorld::MidAttackAhead - JustOver, false},
		{"6 by 6", 6.0, FPlayerTestWorld::MidAttackAhead + 6.0, true},
		{"7 by 7", 7.0, FPlayerTestWorld::MidAttackAhead - 7.0, false},
	};
	for (const FPerfectCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each row needs its own world: a perfect hit opens a window in which every hit is
		// perfect, and that would turn the later rows around.
		FPlayerTestWorld CaseWorld;
		CaseWorld.Wire();
		CaseWorld.SpawnTarget(EMaskType::Red, Case.Across, Case.Ahead);
		CaseWorld.PressMask(1.0);
		EXPECT_EQ(CaseWorld.GetPlayer().bTimeMove, Case.bPerfect);
		EXPECT_EQ(CaseWorld.GetListener().Perfects, Case.bPerfect ? 1 : 0);
		EXPECT_EQ(CaseWorld.GetListener().Nices, Case.bPerfect ? 0 : 1);
	}
}

TEST_F(PlayerMaskTest, TheHeightOfTheTargetDoesNotCountAndTheFactorScalesTheLimit)
{
	TestWorld.Wire();
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Red);
	// Raised by 40 the target is still struck, because its box reaches 100 down. If height
	// counted, 40 would be far over the limit of 8.76.
	Enemy->SetActorLocation(Enemy->GetActorLocation() + FVector(0.0, 0.0, 40.0));
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Listener.Perfects, 1);

	// A factor of 0.5 makes the limit 27.375.
	FPlayerTestWorld Wide([](APlayers& Content) { Content.ThresholdPerfectTime = 0.5f; });
	Wide.Wire();
	// 27 passes only with the wider limit, and it is still close enough to the lane to be struck;
	// a target 31 to the side is missed.
	Wide.SpawnTarget(EMaskType::Red, 27.0);
	Wide.PressMask(1.0);
	EXPECT_EQ(Wide.GetListener().Perfects, 1);
}

TEST_F(PlayerMaskTest, TheAttackReachesFrom36AndAHalfTo146AheadAtChestHeight)
{
	struct FReachCase
	{
		const char* Name;
		// The target's absolute place; the pawn looks along negative Y. A centre at -26 reaches
		// only to 36, short of 36.5, and one at -27 reaches 37. At the far end -155.5 begins at
		// 145.5, inside 146, and -156.5 begins at 146.5. A centre 51 below has its top at 49,
		// under the attack; 49 below reaches 51.
		FVector Offset;
		bool bHit;
	};
	// Target boxes reach 10 units along the attack and 100 up and down from their centre.
	const FReachCase Cases[] = {
		{"ending just short of the start", FVector(0.0, -26.0, 0.0), false},
		{"overlapping the start", FVector(0.0, -27.0, 0.0), true},
		{"overlapping the end", FVector(0.0, -155.5, 0.0), true},
		{"starting beyond the end", FVector(0.0, -156.5, 0.0), false},
		{"below the attack", FVector(0.0, -91.25, -51.0), false},
		{"reaching up to it", FVector(0.0, -91.25, -49.0), true},
		{"behind the pawn", FVector(0.0, 91.25, 0.0), false},
		{"beside the lane", FVector(31.0, -91.25, 0.0), false},
	};
	for (const FReachCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPlayerTestWorld CaseWorld;
		CaseWorld.Wire();
		APlayerTestTarget* Enemy = CaseWorld.SpawnTarget(EMaskType::Red);
		Enemy->SetActorLocation(Case.Offset);
		CaseWorld.PressMask(1.0);
		EXPECT_EQ(Enemy->DamageAmounts.Num(), Case.bHit ? 1 : 0);
		EXPECT_EQ(CaseWorld.GetListener().Misses, Case.bHit ? 0 : 1);
	}

	// The attack leaves from the lane the pawn stands on, along its X.
	TestWorld.Wire();
	TestWorld.PressMove(1.0);
	// Lets the pawn finish its change of lane. The target is spawned only afterwards and so lands
	// in the new lane, at X = 100.
	TestWorld.StepSeconds(1.0);
	APlayerTestTarget* OnLaneZero = TestWorld.SpawnTarget(EMaskType::Red);
	EXPECT_EQ(OnLaneZero->GetActorLocation().X, 100.0);
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Listener.Perfects, 1);
}

TEST_F(PlayerMaskTest, OnlyTheTraceChannelOfPawnsIsBlocking)
{
	TestWorld.Wire();
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Red);
	Enemy->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	TestWorld.PressMask(1.0);
	EXPECT_TRUE(Enemy->DamageAmounts.IsEmpty());
	EXPECT_EQ(Listener.Misses, 1);

	// The call for all channels overwrites every response, so it has to come before the one that
	// makes pawns blocking again.
	Enemy->Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Enemy->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Enemy->DamageAmounts.Num(), 1);
}

TEST_F(PlayerMaskTest, AnOpenPerfectWindowMakesEveryHitPerfectWithoutRestarting)
{
	TestWorld.Wire();
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Red);
	TestWorld.PressMask(1.0);
	ASSERT_EQ(Listener.Perfects, 1);
	const double FirstHit = TestWorld.GetWorld().WorldClockSeconds;
	// A restarted window would come with another handle, so the copy kept here reveals a restart
	// that the flag alone would not.
	const FTimerHandle Window = Player.BeatWindowTimerHandle;

	TestWorld.StepSeconds(0.1 - FPlayerTestWorld::FrameSeconds);
	// 20 to the side is no perfect hit by distance, so only the open window can make the next one
	// perfect.
	Enemy->SetActorLocation(Enemy->GetActorLocation() + FVector(20.0, 0.0, 0.0));
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Listener.Perfects, 2);
	EXPECT_EQ(Listener.Nices, 0);
	EXPECT_EQ(Manager.Multiplicator, 2.0f);
	// 550 from the first kill, then 200 x 1.75 and 200 x 2.0.
	EXPECT_EQ(Manager.Scoring, 1300);
	EXPECT_EQ(Player.BeatWindowTimerHandle, Window);

	// It closes when the first window ends.
	while (TestWorld.GetWorld().WorldClockSeconds < FirstHit + 0.25)
	{
		// Going frame by frame stops at the first frame at or past the end of the first window.
		// Had the second hit, about 0.1 s later, restarted it, the window would still be open
		// here.
		TestWorld.StepFrame();
	}
	EXPECT_FALSE(Player.bTimeMove);
}

TEST_F(PlayerMaskTest, ABeatReplacesThePerfectWindowsEnd)
{
	TestWorld.Wire();
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Red);
	TestWorld.PressMask(1.0);
	ASSERT_TRUE(Player.bTimeMove);
	TestWorld.StepSeconds(0.1 - FPlayerTestWorld::FrameSeconds);
	TestWorld.Beat();
	// 0.25 s after the perfect hit, past its own window's end.
	TestWorld.StepSeconds(0.15 - FPlayerTestWorld::FrameSeconds);
	EXPECT_TRUE(Player.bTimeMove);
	Enemy->SetActorLocation(Enemy->GetActorLocation() + FVector(20.0, 0.0, 0.0));
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Listener.Perfects, 2);
	// The beat's window ends it, and bTimeMove stays until a perfect window runs out.
	EXPECT_TRUE(Player.bTimeMove);
	TestWorld.StepSeconds(1.0);
	EXPECT_FALSE(Player.bTimeForAction);
	// The two windows behave as users of one timer. The beat took it over from the perfect hit, so
	// its end closes the on-beat window and nothing is left to clear this flag.
	EXPECT_TRUE(Player.bTimeMove);
	Enemy->SetActorLocation(Enemy->GetActorLocation() - FVector(20.0, 0.0, 0.0));
	TestWorld.PressMask(1.0);
	// The target is back in the middle, and that hit has started a perfect window of its own,
	// whose end clears the flag at last.
	TestWorld.StepSeconds(0.25);
	EXPECT_FALSE(Player.bTimeMove);
}

TEST_F(PlayerMaskTest, APerfectHitInsideTheOnBeatWindowKeepsItOpen)
{
	TestWorld.Wire();
	TestWorld.SpawnTarget(EMaskType::Red);
	TestWorld.Beat();
	TestWorld.PressMask(1.0);
	TestWorld.StepSeconds(1.0);
	// The same exchange the other way round: the perfect hit took over the timer the beat had set,
	// and its end clears only bTimeMove.
	EXPECT_TRUE(Player.bTimeForAction);
	EXPECT_FALSE(Player.bTimeMove);
	// A beat's window ends it again.
	TestWorld.Beat();
	TestWorld.StepSeconds(0.25);
	EXPECT_FALSE(Player.bTimeForAction);

	// Outside the on-beat window a perfect hit leaves it closed.
	TestWorld.PressMask(1.0);
	TestWorld.StepSeconds(0.25);
	EXPECT_FALSE(Player.bTimeForAction);
}

TEST_F(PlayerMaskTest, HitsOnAnotherColourOrOnAnActorWithoutTheInterfaceDoNothing)
{
	USoundBase* Break = TestWorld.NewSound(TEXT("Break"));
	Manager.EndComboSoundClass = Break;
	TestWorld.Wire();
	// Set above 1 so that a reset would show, both in the value and through the sound that ends a
	// combo.
	Manager.Multiplicator = 1.5f;
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Yellow);
	TestWorld.PressMask(-1.0);
	EXPECT_TRUE(Enemy->DamageAmounts.IsEmpty());
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Mask 2"}));
	EXPECT_EQ(Manager.Multiplicator, 1.5f);
	EXPECT_FALSE(Player.bTimeMove);

	// The target has to go, or it would be struck before the obstacle standing in the same place.
	Enemy->Destroy();
	const FTransform Ahead(FVector(0.0, -FPlayerTestWorld::MidAttackAhead, 0.0));
	APlayerTestObstacle* Obstacle = TestWorld.GetWorld().SpawnActor<APlayerTestObstacle>(APlayerTestObstacle::StaticClass(), &Ahead);
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Obstacle->DamageCalls, 0);
	// A blocked attack is not a miss. The trace did find something, so there is no "Miss", no
	// score and no reset.
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Mask 2", "Mask 0"}));
	EXPECT_EQ(Manager.Multiplicator, 1.5f);
	EXPECT_TRUE(TestWorld.SoundsHeard().IsEmpty());
}

TEST_F(PlayerMaskTest, AMissResetsTheMultiplierAndIsAnnouncedEvenWithoutAManager)
{
	// No Wire yet: the miss reaches the listener, but the message on the screen and the reset need
	// the manager.
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Listener.Misses, 1);
	EXPECT_FALSE(ShowsMessage("MISS!"));

	USoundBase* Break = TestWorld.NewSound(TEXT("Break"));
	Manager.EndComboSoundClass = Break;
	TestWorld.Wire();
	Manager.Multiplicator = 2.0f;
	Manager.PitchCombo = 1.4f;
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Mask 0", "Miss", "Mask 0", "Multiplicator 1", "Miss"}));
	EXPECT_EQ(Manager.PitchCombo, 1.0f);
	EXPECT_EQ(TestWorld.SoundsHeard(), (TArray<const USoundBase*>{Break}));
	EXPECT_TRUE(ShowsMessage("MISS!"));
}

TEST_F(PlayerMaskTest, AKillWithoutAManagerScoresNothingButStillDamages)
{
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Red);
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Enemy->DamageAmounts, (TArray<float>{10.0f}));
	// The perfect window belongs to the pawn and opens without a manager; just the scoring and its
	// announcements are missing.
	EXPECT_TRUE(Player.bTimeMove);
	EXPECT_EQ(Listener.Log, (TArray<FString>{"Mask 0", "Hit 10"}));
}

TEST_F(PlayerMaskTest, TheHitReportScoresTheSameForAWallAndIgnoresItWithoutAManager)
{
	for (const bool bWall : {false, true})
	{
		SCOPED_TRACE(bWall);
		FPlayerTestWorld CaseWorld;
		CaseWorld.Wire();
		IInterfaceInteractionPlayerEnemy::Execute_OnHitFeedback(&CaseWorld.GetPlayer(), bWall);
		EXPECT_EQ(CaseWorld.GetListener().Log, (TArray<FString>{"Score 100", "Nice"}));
		// The report reads the award from this flag: closed, it adds 100; open, it raises the
		// multiplier to 1.25 first and adds 200 x 1.25 = 250, which makes 350.
		CaseWorld.GetPlayer().bTimeMove = true;
		IInterfaceInteractionPlayerEnemy::Execute_OnHitFeedback(&CaseWorld.GetPlayer(), bWall);
		EXPECT_EQ(CaseWorld.GetListener().Log,
			(TArray<FString>{"Score 100", "Nice", "Multiplicator 1.25", "Score 350", "Perfect"}));
	}
	Player.bTimeMove = true;
	IInterfaceInteractionPlayerEnemy::Execute_OnHitFeedback(&Player, false);
	EXPECT_TRUE(Listener.Log.IsEmpty());
}

TEST_F(PlayerMaskTest, AttackMontagesPlayInTurn)
{
	UAnimMontage* Montages[] = {TestWorld.NewMontage(), TestWorld.NewMontage(), TestWorld.NewMontage()};
	Player.AnimAttackMontages = {Montages[0], Montages[1], Montages[2]};
	for (int32 Attack = 0; Attack < 4; ++Attack)
	{
		// There is no target, so the montages advance with each attack and not with each hit. Four
		// attacks over three montages use the indices 0, 1, 2, 0 and leave 1 as the next.
		TestWorld.PressMask(1.0);
	}
	ASSERT_EQ(TestWorld.MontageCalls().Num(), 4);
	const UAnimMontage* Expected[] = {Montages[0], Montages[1], Montages[2], Montages[0]};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(TestWorld.MontageCalls()[Index].Montage, Expected[Index]);
		EXPECT_EQ(TestWorld.MontageCalls()[Index].PlayRate, 1.0f);
		EXPECT_TRUE(TestWorld.MontageCalls()[Index].bStopAllMontages);
	}
	EXPECT_EQ(Player.CurrentAnimAttackIndex, 1);

	// An index set by content past the end plays nothing and starts the cycle over.
	Player.CurrentAnimAttackIndex = 7;
	TestWorld.PressMask(1.0);
	EXPECT_EQ(TestWorld.MontageCalls().Num(), 4);
	EXPECT_EQ(Player.CurrentAnimAttackIndex, 0);
	TestWorld.PressMask(1.0);
	ASSERT_EQ(TestWorld.MontageCalls().Num(), 5);
	EXPECT_EQ(TestWorld.MontageCalls().Last().Montage, Montages[0]);

	// Without montages the index stays at 0.
	Player.AnimAttackMontages.Empty();
	TestWorld.PressMask(1.0);
	EXPECT_EQ(Player.CurrentAnimAttackIndex, 0);
}

TEST_F(PlayerMaskTest, OnceTheRunIsLostMaskInputsDoNothingButContentMayStillAttack)
{
	TestWorld.Wire();
	APlayerTestTarget* Enemy = TestWorld.SpawnTarget(EMaskType::Pink);
	Player.bIsAlive = false;
	TestWorld.PressMask(-1.0);
	EXPECT_EQ(Player.CurrentMask, EMaskType::Red);
	EXPECT_TRUE(Listener.Log.IsEmpty());

	// An attack strikes only its own colour, and the press above changed nothing, so the mask is
	// set to the target's Pink by hand.
	Player.SetCurrentMask(EMaskType::Pink);
	Player.TryFire(0.0f);
	EXPECT_EQ(Enemy->DamageAmounts.Num(), 1);
	EXPECT_EQ(Listener.Perfects, 1);
}
}
