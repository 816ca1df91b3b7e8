#include "Components/ArrowComponent.h"
#include "Components/AudioComponent.h"
#include "ContentTestGame.h"
#include "DisplayReport.h"
#include "Engine/MapRegistry.h"
#include "Engine/World.h"
#include "EngineTestHelpers.h"
#include "Fixtures/ContentBeatListener.h"
#include "GameContentPaths.h"
#include "Gameplay/AIBase.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/Players.h"
#include "Gameplay/SpawnerEnemy.h"
#include "Gameplay/WidgetInWorld.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>

namespace
{
constexpr int32 FrameLimit = 180 * 60;

// Steps frames until the condition holds after one; false when it never did within the limit.
bool StepUntil(FContentTestGame& Game, const std::function<bool()>& Condition, int32 MaxFrames = FrameLimit)
{
	for (int32 Frame = 0; Frame < MaxFrames; ++Frame)
	{
		Game.StepFrames(1);
		if (Condition())
		{
			return true;
		}
	}
	return false;
}

AGameManager* ManagerOf(const FContentTestGame& Game)
{
	const TArray<AActor*> Managers = Game.ActorsOf(AGameManager::StaticClass());
	return Managers.Num() == 1 ? static_cast<AGameManager*>(Managers[0]) : nullptr;
}

ASpawnerEnemy* SpawnerOf(const FContentTestGame& Game)
{
	const TArray<AActor*> Spawners = Game.ActorsOf(ASpawnerEnemy::StaticClass());
	return Spawners.Num() == 1 ? static_cast<ASpawnerEnemy*>(Spawners[0]) : nullptr;
}

using FPool = TArray<TObjectPtr<AAIBase>>;

// The members of one of the spawner's pools ("Enemies", "Walls", "Hearts") on the bridge now.
TArray<AAIBase*> InPlay(const ASpawnerEnemy* Spawner, const TCHAR* Pool)
{
	TArray<AAIBase*> Found;
	for (AAIBase* Member : PropertyValue<FPool>(Spawner, Pool))
	{
		if (Member && Member->GetReallySpawn())
		{
			Found.Add(Member);
		}
	}
	return Found;
}

bool InLaneOf(const AAIBase& Member, const APlayers& Player)
{
	return std::abs(Member.GetActorLocation().X - Player.GetActorLocation().X) < 1.0;
}

// The first member of the pool on the bridge in the player's lane and still ahead of it, within
// the given distance.
AAIBase* AheadInLane(const ASpawnerEnemy* Spawner, const TCHAR* Pool, const APlayers& Player, double Within)
{
	for (AAIBase* Member : InPlay(Spawner, Pool))
	{
		const double Ahead = Player.GetActorLocation().Y - Member->GetActorLocation().Y;
		if (InLaneOf(*Member, Player) && Ahead > 0.0 && Ahead <= Within)
		{
			return Member;
		}
	}
	return nullptr;
}

using WholeRunTest = InGameContentTest;

// The level's own actors become the manager's references, and the survive time first counts a
// second of game time after the level began.
TEST_F(WholeRunTest, TheRunFindsItsLevelAndCountsItsFirstSecondAfterOne)
{
	AGameManager* Manager = ManagerOf(Game);
	ASSERT_NE(Manager, nullptr);
	EXPECT_EQ(Manager->SpawnerEnemyRef, SpawnerOf(Game));
	EXPECT_EQ(Manager->PlayerOneRef, Player);
	EXPECT_EQ(Manager->WidgetInWorldRef, Game.ActorsOf(AWidgetInWorld::StaticClass())[0]);
	EXPECT_EQ(Manager->MoveBridgeRef, Game.ActorsOf(AMoveBridge::StaticClass())[0]);
	EXPECT_EQ(Player->GameManagerRef, Manager);
	EXPECT_EQ(PropertyValue<TObjectPtr<AGameManager>>(SpawnerOf(Game), "GameManagerRef").Get(), Manager);

	const double Start = Game.GetWorld()->WorldClockSeconds;
	ASSERT_TRUE(StepUntil(Game, [Manager] { return Manager->SurviveTime > 0.f; }, 3 * 60));
	EXPECT_NEAR(Game.GetWorld()->WorldClockSeconds - Start, 1.0, FContentTestGame::FrameSeconds * 1.5);
	EXPECT_EQ(Manager->SurviveTime, 1.f);
}

// Copies of the in-game level that lack one piece of a run.
struct FWaitingCase
{
	const TCHAR* Map;
	const TCHAR* Name;
	// Takes the piece away as the level is placed, before play begins.
	std::function<void(UWorld&)> Remove;
	// Supplies it to the waiting manager.
	std::function<void(AGameManager&)> Supply;
};

void RegisterCopyWithout(const FWaitingCase& Case)
{
	const FMapPopulateFunction* InGame = FindMap(GamePaths::InGameMap);
	ASSERT_NE(InGame, nullptr);
	RegisterMap(Case.Map, [Populate = *InGame, Remove = Case.Remove](UWorld* World) {
		Populate(World);
		Remove(*World);
	});
}

const FWaitingCase WaitingCases[] = {
	{"/Game/Maps/InGame_NoDisplay", "display",
		[](UWorld& World)
		{
			for (AActor* Actor : World.GetActors())
			{
				if (Actor->IsA(AWidgetInWorld::StaticClass()))
				{
					Actor->Destroy();
				}
			}
		},
		[](AGameManager& Manager)
		{
			Manager.WidgetInWorldRef = Manager.ActorWorldAccessor()->SpawnActor<AWidgetInWorld>(ContentClassAt(GamePaths::WidgetInWorld));
		}},
	{"/Game/Maps/InGame_NoMusic", "music",
		[](UWorld& World)
		{
			for (AActor* Actor : World.GetActors())
			{
				if (AGameManager* Manager = Cast<AGameManager>(Actor))
				{
					Manager->MusicBase = nullptr;
				}
			}
		},
		[](AGameManager& Manager) { Manager.MusicBase = ContentAssetAt<USoundBase>(GamePaths::Music); }},
};

TEST(WholeRunWaitingTest, ALevelWithoutItsDisplayOrMusicWaitsUntilGivenItAndStartedAgain)
{
	for (const FWaitingCase& Case : WaitingCases)
	{
		SCOPED_TRACE(Case.Name);
		FContentTestGame Game;
		ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
		RegisterCopyWithout(Case);
		ASSERT_TRUE(Game.LoadMap(Case.Map)) << *Game.GetError();
		AGameManager* Manager = ManagerOf(Game);
		ASSERT_NE(Manager, nullptr);
		const APlayers* Player = static_cast<APlayers*>(Game.ActorsOf(APlayers::StaticClass())[0]);

		// Three seconds of nothing: no music, no survive time, nothing on the bridge.
		Game.StepFrames(3 * 60);
		EXPECT_FALSE(Manager->AudioComponent->IsPlaying());
		EXPECT_EQ(Manager->SurviveTime, 0.f);
		EXPECT_EQ(Player->GameManagerRef, nullptr);
		EXPECT_TRUE(InPlay(SpawnerOf(Game), TEXT("Enemies")).IsEmpty());

		Case.Supply(*Manager);
		Manager->TryStartGame();
		EXPECT_TRUE(Manager->AudioComponent->IsPlaying());
		EXPECT_EQ(Player->GameManagerRef, Manager);
		EXPECT_TRUE(StepUntil(Game, [Manager] { return Manager->SurviveTime > 0.f; }, 2 * 60));
	}
}

// What comes up the bridge stands at one of the spawner's three lane arrows, on the way to the
// player; a wall goes by the player by itself and the kill line past the player parks it.
TEST_F(WholeRunTest, MembersAppearAtTheLaneArrowsAndWallsGoByUntilTheKillLineClearsThem)
{
	std::srand(5);
	KeepPlayerAlive();
	ASpawnerEnemy* Spawner = SpawnerOf(Game);
	ASSERT_NE(Spawner, nullptr);
	TArray<FVector> Arrows;
	for (const TCHAR* Arrow : {TEXT("SpawnPoint1"), TEXT("SpawnPoint2"), TEXT("SpawnPoint3")})
	{
		Arrows.Add(PropertyValue<TObjectPtr<UArrowComponent>>(Spawner, Arrow)->GetComponentLocation());
	}
	const auto AtAnArrow = [&Arrows](const AAIBase& Member)
	{
		for (const FVector& Arrow : Arrows)
		{
			if (Member.GetActorLocation().X == Arrow.X && Member.GetActorLocation().Y == Arrow.Y)
			{
				return true;
			}
		}
		return false;
	};

	AAIBase* Wall = nullptr;
	int32 SeenComingOn = 0;
	ASSERT_TRUE(StepUntil(Game,
		[&]
		{
			for (const TCHAR* Pool : {TEXT("Enemies"), TEXT("Walls"), TEXT("Hearts")})
			{
				for (AAIBase* Member : InPlay(Spawner, Pool))
				{
					// A member is seen in the frame it comes on.
					if (!Arrows.IsEmpty() && Member->GetActorLocation().Y <= Arrows[0].Y + 1.0)
					{
						EXPECT_TRUE(AtAnArrow(*Member)) << *Member->GetActorLocation().ToString();
						++SeenComingOn;
					}
				}
			}
			const TArray<AAIBase*> Walls = InPlay(Spawner, TEXT("Walls"));
			Wall = Walls.IsEmpty() ? nullptr : Walls[0];
			return Wall != nullptr;
		}));

	EXPECT_GT(SeenComingOn, 0);

	const double KillY = PropertyValue<TObjectPtr<UArrowComponent>>(Spawner, TEXT("KillPoint"))->GetComponentLocation().Y;
	double FurthestY = Wall->GetActorLocation().Y;
	ASSERT_TRUE(StepUntil(Game,
		[&]
		{
			if (!Wall->GetReallySpawn())
			{
				return true;
			}
			FurthestY = std::max(FurthestY, Wall->GetActorLocation().Y);
			return false;
		}));
	EXPECT_GE(FurthestY, Player->GetActorLocation().Y);
	EXPECT_GE(FurthestY + 100.0, KillY);
}

// An attack with the enemy's colour kills it: a normal award when it stands off the middle of the
// reach, a perfect one (the multiplier rises too) near the middle.
struct FKillCase
{
	const TCHAR* Name;
	bool bPerfect;
};

void PrintTo(const FKillCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class WholeRunKillTest : public InGameContentTest, public testing::WithParamInterface<FKillCase>
{
};

TEST_P(WholeRunKillTest, AMatchingMaskKillsWithItsAward)
{
	// The attack reaches from 36.5 to 146 ahead of the player; perfect within 0.16 of half its
	// length from its middle.
	constexpr double ReachStart = 36.5;
	constexpr double ReachLength = 109.5;
	constexpr double MiddleAhead = ReachStart + ReachLength / 2.0;
	constexpr double PerfectWithin = ReachLength / 2.0 * 0.16;
	const TCHAR* const MaskKeys[] = {"J", "K", "L"};

	std::srand(9);
	KeepPlayerAlive();
	ASpawnerEnemy* Spawner = SpawnerOf(Game);
	AGameManager* Manager = ManagerOf(Game);
	AAIBase* Target = nullptr;
	ASSERT_TRUE(StepUntil(Game,
		[&]
		{
			Target = AheadInLane(Spawner, TEXT("Enemies"), *Player, ReachStart + ReachLength - 1.0);
			if (!Target)
			{
				return false;
			}
			const double OffMiddle = std::abs(Player->GetActorLocation().Y - Target->GetActorLocation().Y - MiddleAhead);
			return GetParam().bPerfect ? OffMiddle <= PerfectWithin : OffMiddle > PerfectWithin * 2.0;
		}));

	const int32 ScoreBefore = Manager->Scoring;
	const float MultiplierBefore = Manager->Multiplicator;
	Game.GetLoop().HandleKeyEvent(MaskKeys[static_cast<int32>(IInterfaceInteractionPlayerEnemy::Execute_GetEnemyType(Target))], true);
	Game.StepFrames(1);
	EXPECT_GE(Manager->Scoring - ScoreBefore, GetParam().bPerfect ? 200 : 100);
	if (GetParam().bPerfect)
	{
		EXPECT_GT(Manager->Multiplicator, MultiplierBefore);
	}
	else
	{
		EXPECT_EQ(Manager->Multiplicator, MultiplierBefore);
	}
	// Its kill plays, then it leaves the bridge for its pool.
	EXPECT_TRUE(StepUntil(Game, [Target] { return !Target->GetReallySpawn(); }, 5 * 60));
}

INSTANTIATE_TEST_SUITE_P(Awards, WholeRunKillTest,
	testing::Values(FKillCase{"Normal", false}, FKillCase{"Perfect", true}),
	[](const testing::TestParamInfo<FKillCase>& Info) { return std::string(Info.param.Name); });

// What reaches the player in its lane: a wall costs a life, a heart gives one back.
TEST_F(WholeRunTest, AWallInThePlayersLaneCostsALifeAndAHeartHeals)
{
	std::srand(3);
	ASpawnerEnemy* Spawner = SpawnerOf(Game);
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Pool;
		int32 LivesBefore;
		int32 LivesAfter;
	};
	const FCase Cases[] = {
		{"wall", TEXT("Walls"), 3, 2},
		{"heart", TEXT("Hearts"), 2, 3},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AAIBase* Coming = nullptr;
		// Anything else that reaches the player first is let through for free.
		ASSERT_TRUE(StepUntil(Game,
			[&]
			{
				Player->Live = Case.LivesBefore;
				Player->StopInvincibility();
				Coming = AheadInLane(Spawner, Case.Pool, *Player, 100.0);
				return Coming != nullptr;
			}));
		ASSERT_TRUE(StepUntil(Game, [&] { return Player->Live != Case.LivesBefore || !Coming->GetReallySpawn(); }, 2 * 60));
		EXPECT_EQ(Player->Live, Case.LivesAfter);
	}
}

// Each biome the bridge rolls into reaches the music (its track follows the manager's last biome)
// and says which lanes the player may use: the plank only the middle and the right, the one-way
// street only its lane; a player on a closed lane is put on an open one, and keys towards a closed
// lane leave it where it is.
TEST_F(WholeRunTest, EachBiomeSwitchesTheTrackAndBlocksAndForcesThePlayersLanes)
{
	std::srand(1);
	KeepPlayerAlive();
	const AGameManager* Manager = ManagerOf(Game);
	AMoveBridge* Bridge = Manager->MoveBridgeRef;
	const auto BlockedIn = [](EBridgeType Biome)
	{
		switch (Biome)
		{
		case EBridgeType::Plank:
			return TArray<bool>({true, false, false});
		case EBridgeType::City_OneWay:
			return TArray<bool>({false, true, true});
		default:
			return TArray<bool>({false, false, false});
		}
	};
	bool bSawPlank = false;
	bool bSawOneWay = false;
	bool bForced = false;
	EBridgeType Biome = Player->CurrentBiome;
	int32 LaneBefore = Player->GetIndexPosition();
	ASSERT_TRUE(StepUntil(Game,
		[&]
		{
			if (Player->CurrentBiome == Biome)
			{
				LaneBefore = Player->GetIndexPosition();
				return false;
			}
			Biome = Player->CurrentBiome;
			SCOPED_TRACE(static_cast<int32>(Biome));
			EXPECT_EQ(Manager->LastBiome, Biome);
			EXPECT_EQ(Bridge->GetBridgeType(), Biome);
			EXPECT_EQ(Player->bIsPositionOccupied, BlockedIn(Biome));
			EXPECT_FALSE(Player->bIsPositionOccupied[Player->GetIndexPosition()]);
			bForced = bForced || BlockedIn(Biome)[LaneBefore];
			for (const TCHAR* Key : {"A", "D", "S", "D", "D"})
			{
				Game.PressKey(Key);
				EXPECT_FALSE(Player->bIsPositionOccupied[Player->GetIndexPosition()]) << *FString(Key);
			}
			bSawPlank = bSawPlank || Biome == EBridgeType::Plank;
			bSawOneWay = bSawOneWay || Biome == EBridgeType::City_OneWay;
			return bSawPlank && bSawOneWay && bForced;
		},
		900 * 60));
}

// Three lives lost end the run once; the music fades over 2 s while the beat goes on, and the menu
// comes after.
TEST(WholeRunEndTest, ThreeLivesLostEndTheRunOnceWhileTheBeatGoesOnThroughTheFade)
{
	std::srand(2);
	FContentTestGame Game;
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	Game.PressKey("Enter");
	ASSERT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::InGameMap));
	AGameManager* Manager = ManagerOf(Game);
	UContentBeatListener* Listener = NewObject<UContentBeatListener>(Game.GetWorld());
	Listener->World = Game.GetWorld();
	Manager->OnHeartBeat.AddDynamic(Listener, &UContentBeatListener::OnHeartBeat);
	Manager->OnEndGame.AddDynamic(Listener, &UContentBeatListener::OnEndGame);
	const APlayers* Player = Manager->PlayerOneRef;

	ASSERT_TRUE(StepUntil(Game, [Player] { return !Player->bIsAlive; }));
	ASSERT_EQ(Listener->EndTimes.Num(), 1);
	EXPECT_EQ(Player->Live, 0);
	const double EndTime = Listener->EndTimes[0];
	const float SurviveTime = Manager->SurviveTime;
	TArray<FString> AtTheEnd;
	ASSERT_TRUE(ReadShownValues(Game.GetWorld(), GameDisplayLayout(), AtTheEnd));

	// Through the fade: beats on the whole way, no second end, the time and texts stand still.
	Game.StepFrames(static_cast<int32>(1.9 / FContentTestGame::FrameSeconds));
	ASSERT_EQ(Game.GetLoop().GetCurrentMap(), FName(GamePaths::InGameMap));
	int32 BeatsInFade = 0;
	for (const double Time : Listener->BeatTimes)
	{
		BeatsInFade += Time > EndTime ? 1 : 0;
	}
	EXPECT_GE(BeatsInFade, static_cast<int32>(1.9 / Manager->InitialHeartBeatInterval) - 1);
	EXPECT_EQ(Listener->EndTimes.Num(), 1);
	EXPECT_EQ(Manager->SurviveTime, SurviveTime);
	TArray<FString> Shown;
	ASSERT_TRUE(ReadShownValues(Game.GetWorld(), GameDisplayLayout(), Shown));
	EXPECT_EQ(Shown, AtTheEnd);
	EXPECT_EQ(Shown.Last(), FString("hearts=HeartLost,HeartLost,HeartLost"));

	EXPECT_TRUE(StepUntil(Game, [&Game] { return Game.GetLoop().GetCurrentMap() == FName(GamePaths::MainMenuMap); }, 30));
}
}
