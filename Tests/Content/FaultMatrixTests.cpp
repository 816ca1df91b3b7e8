#include "Animation/AnimMontage.h"
#include "Audio/AudioDevice.h"
#include "Components/ArrowComponent.h"
#include "Components/AudioComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentTestGame.h"
#include "Engine/MapRegistry.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameContentPaths.h"
#include "Gameplay/AIBase.h"
#include "Gameplay/DynamicGameplayCamera.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/Players.h"
#include "Gameplay/SpawnerEnemy.h"
#include "Gameplay/WidgetInWorld.h"
#include "Kismet/GameplayStatics.h"
#include "MetasoundSource.h"
#include "PaperSprite.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// What a run with the broken content does.
enum class EFaultOutcome
{
	// The manager never starts: no survive time, no music, nothing comes along the bridge.
	Waits,
	// The run starts and its survive time goes on.
	Runs,
};

// When a row breaks its content.
enum class EBreakTime
{
	// As the level is placed: what the level and its classes set.
	AsPlaced,
	// Once play has begun, before the first frame: what content makes as play begins (the pools).
	OnceBegun,
};

struct FFaultCase
{
	std::string Name;
	std::function<void(UWorld&)> Break;
	EFaultOutcome Outcome;
	EBreakTime When = EBreakTime::AsPlaced;
	// What the broken piece's own rules promise besides, checked after the play.
	std::function<void(FContentTestGame&)> Check = {};
};

void PrintTo(const FFaultCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

template <class T>
T* First(UWorld& World)
{
	for (AActor* Actor : World.GetActors())
	{
		if (Actor->IsA(T::StaticClass()))
		{
			return static_cast<T*>(Actor);
		}
	}
	return nullptr;
}

template <class T>
T* First(const FContentTestGame& Game)
{
	return First<T>(*Game.GetWorld());
}

// A property as content reaches it, by name; the spawner and the bridge keep theirs protected.
template <typename T>
T& ContentValue(UObject* Object, FName Name)
{
	const FProperty* Property = Object->GetClass()->FindPropertyByName(Name);
	if (!Property || !PropertyHoldsType<T>(*Property))
	{
		ADD_FAILURE() << "no property " << *Name.ToString() << " of that type";
		static T Unused;
		Unused = T();
		return Unused;
	}
	return *Property->ContainerPtrToValuePtr<T>(Object);
}

template <class TOwner, typename T>
std::function<T&(UWorld&)> ValueOf(const TCHAR* Name)
{
	return [Name](UWorld& World) -> T& { return ContentValue<T>(First<TOwner>(World), Name); };
}

using FActorList = TArray<TObjectPtr<AActor>>;
using FPool = TArray<TObjectPtr<AAIBase>>;

template <class T>
std::function<void(UWorld&)> Remove()
{
	return [](UWorld& World) { First<T>(World)->Destroy(); };
}

// Both breaks, in turn.
std::function<void(UWorld&)> Both(std::function<void(UWorld&)> Before, std::function<void(UWorld&)> After)
{
	return [Before, After](UWorld& World)
	{
		Before(World);
		After(World);
	};
}

// A bridge set in the editor to a biome whose notices are still due: the spawner hears of it at the
// third wrap-around, the player and the music at the fifth, within the first seconds of the run.
std::function<void(UWorld&)> AnnouncingBiome(EBridgeType Biome)
{
	return [Biome](UWorld& World)
	{
		AMoveBridge* Bridge = First<AMoveBridge>(World);
		ContentValue<EBridgeType>(Bridge, "BridgeType") = Biome;
		ContentValue<bool>(Bridge, "bChangeBiome") = true;
	};
}

// Arrays broken the three ways content gets them wrong: empty, shorter than their rules need, and
// with their entries unset.
template <typename TElement>
void AddBrokenArrayCases(std::vector<FFaultCase>& Cases, const std::string& What,
	std::function<TArray<TElement>&(UWorld&)> ArrayOf, int32 NumRequired,
	std::function<void(UWorld&)> Setting = [](UWorld&) {})
{
	Cases.push_back({"No" + What, Both(Setting, [ArrayOf](UWorld& World) { ArrayOf(World).Empty(); }), EFaultOutcome::Runs});
	if (NumRequired > 1)
	{
		Cases.push_back({"Short" + What,
			Both(Setting, [ArrayOf, NumRequired](UWorld& World) { ArrayOf(World).SetNum(NumRequired - 1); }),
			EFaultOutcome::Runs});
	}
	if constexpr (!std::is_arithmetic_v<TElement> && !std::is_same_v<TElement, FVector>)
	{
		Cases.push_back({"Null" + What,
			Both(Setting,
				[ArrayOf](UWorld& World)
				{
					for (TElement& Entry : ArrayOf(World))
					{
						Entry = nullptr;
					}
				}),
			EFaultOutcome::Runs});
	}
}

template <class TOwner, typename TElement>
void AddBrokenArrayCases(std::vector<FFaultCase>& Cases, const TCHAR* Property, int32 NumRequired,
	std::function<void(UWorld&)> Setting = [](UWorld&) {})
{
	// Rows are named after the property, a flag's "b" left out.
	const bool bFlag = Property[0] == 'b' && std::isupper(static_cast<unsigned char>(Property[1]));
	AddBrokenArrayCases<TElement>(
		Cases, bFlag ? Property + 1 : Property, ValueOf<TOwner, TArray<TElement>>(Property), NumRequired, Setting);
}

bool Heard(const FContentTestGame& Game, std::span<const TCHAR* const> Paths)
{
	for (const FPlayedSound& Played : AudioDeviceOf(Game.GetWorld())->GetPlayedSounds())
	{
		for (const TCHAR* Path : Paths)
		{
			if (Played.Sound.Get() == ContentAssetAt<USoundBase>(Path))
			{
				return true;
			}
		}
	}
	return false;
}

bool MusicStarted(const FContentTestGame& Game)
{
	for (const FPlayedSound& Played : AudioDeviceOf(Game.GetWorld())->GetPlayedSounds())
	{
		if (Cast<UMetaSoundSource>(Played.Sound.Get()))
		{
			return true;
		}
	}
	return false;
}

// The bridge's segments and decor, and the pooled actors: what moves once a run has started.
TArray<AActor*> Scenery(const FContentTestGame& Game)
{
	TArray<AActor*> Found = Game.ActorsOf(ContentClassAt(GamePaths::BridgeSegment));
	Found.Append(Game.ActorsOf(ContentClassAt(GamePaths::BridgeDecor)));
	Found.Append(Game.ActorsOf(AAIBase::StaticClass()));
	return Found;
}

TArray<FVector> LocationsOf(const TArray<AActor*>& Actors)
{
	TArray<FVector> Locations;
	for (const AActor* Actor : Actors)
	{
		Locations.Add(Actor->GetActorLocation());
	}
	return Locations;
}

bool AnyMemberInPlay(const FContentTestGame& Game)
{
	for (AActor* Member : Game.ActorsOf(AAIBase::StaticClass()))
	{
		if (static_cast<AAIBase*>(Member)->GetReallySpawn())
		{
			return true;
		}
	}
	return false;
}

void ExpectHeard(const FContentTestGame& Game, bool bMoves, bool bMasks)
{
	EXPECT_EQ(Heard(Game, GamePaths::MoveSounds), bMoves);
	EXPECT_EQ(Heard(Game, GamePaths::MaskChangeSounds), bMasks);
}

void Hurt(APlayers& Player)
{
	Player.StopInvincibility();
	UGameplayStatics::ApplyDamage(&Player, 10.f, nullptr, nullptr, nullptr);
}

std::vector<FFaultCase> MakeFaultCases()
{
	std::vector<FFaultCase> Cases = {
		// The same play on the level as it is, so that what the other rows do not hear is the fault's.
		{"NothingBroken", [](UWorld&) {}, EFaultOutcome::Runs, EBreakTime::AsPlaced,
			[](FContentTestGame& Game) { ExpectHeard(Game, true, true); }},

		{"NoGameManager", Remove<AGameManager>(), EFaultOutcome::Waits},
		{"NoPlayer", Remove<APlayers>(), EFaultOutcome::Waits},
		{"NoSpawner", Remove<ASpawnerEnemy>(), EFaultOutcome::Waits},
		{"NoBridge", Remove<AMoveBridge>(), EFaultOutcome::Waits},
		{"NoDisplay", Remove<AWidgetInWorld>(), EFaultOutcome::Waits},
		{"NoCamera", Remove<ADynamicGameplayCamera>(), EFaultOutcome::Runs},

		{"NoMusic", [](UWorld& World) { First<AGameManager>(World)->MusicBase = nullptr; }, EFaultOutcome::Waits},
		{"NoAudioComponent", [](UWorld& World) { First<AGameManager>(World)->AudioComponent = nullptr; },
			EFaultOutcome::Waits},
		// Music that never beats: the run goes on, and nothing comes along the bridge.
		{"MusicWithoutTracks",
			[](UWorld& World) { First<AGameManager>(World)->MusicBase = NewObject<UMetaSoundSource>(&World); },
			EFaultOutcome::Runs, EBreakTime::AsPlaced, [](FContentTestGame& Game) { EXPECT_FALSE(AnyMemberInPlay(Game)); }},
		{"MusicWithoutBeat",
			[](UWorld& World)
			{ First<AGameManager>(World)->MusicBase = ContentAssetAt<USoundBase>(GamePaths::TransitionSound); },
			EFaultOutcome::Runs, EBreakTime::AsPlaced, [](FContentTestGame& Game) { EXPECT_FALSE(AnyMemberInPlay(Game)); }},
		// Asked for the city's track, a music of one track plays on with the one it has.
		{"MusicWithOneTrack",
			Both(AnnouncingBiome(EBridgeType::City),
				[](UWorld& World)
				{
					AGameManager* Manager = First<AGameManager>(World);
					const UMetaSoundSource* Music = Cast<UMetaSoundSource>(Manager->MusicBase);
					UMetaSoundSource* OneTrack = NewObject<UMetaSoundSource>(&World);
					OneTrack->BeatOutputName = Music->BeatOutputName;
					OneTrack->TrackInputName = Music->TrackInputName;
					OneTrack->PlayNextInputName = Music->PlayNextInputName;
					OneTrack->Tracks = {Music->Tracks[0]};
					Manager->MusicBase = OneTrack;
				}),
			EFaultOutcome::Runs, EBreakTime::AsPlaced,
			[](FContentTestGame& Game)
			{
				const AGameManager* Manager = First<AGameManager>(Game);
				EXPECT_EQ(Manager->LastBiome, EBridgeType::City);
				EXPECT_TRUE(Manager->AudioComponent->IsPlaying());
			}},
		{"NoManagerSounds",
			Both(AnnouncingBiome(EBridgeType::Plank),
				[](UWorld& World)
				{
					AGameManager* Manager = First<AGameManager>(World);
					Manager->TransitionSoundBase = nullptr;
					Manager->StartComboSoundClass = nullptr;
					Manager->EndComboSoundClass = nullptr;
				}),
			EFaultOutcome::Runs},

		// The player and the spawner follow the spawner's bridge, which then never starts.
		{"SpawnerWithoutBridge",
			[](UWorld& World) { ContentValue<TObjectPtr<AMoveBridge>>(First<ASpawnerEnemy>(World), "MoveBridgeRef") = nullptr; },
			EFaultOutcome::Runs, EBreakTime::AsPlaced,
			[](FContentTestGame& Game)
			{
				const FActorList& Segments = ContentValue<FActorList>(First<AMoveBridge>(Game), "StaticMeshes");
				EXPECT_EQ(Segments[0]->GetActorLocation().Y, 1000.0);
			}},
		{"SpawnerOnAnotherBridge",
			[](UWorld& World)
			{
				ContentValue<TObjectPtr<AMoveBridge>>(First<ASpawnerEnemy>(World), "MoveBridgeRef") =
					World.SpawnActor<AMoveBridge>(ContentClassAt(GamePaths::MoveBridge));
			},
			EFaultOutcome::Runs},

		{"NullEnemyType",
			[](UWorld& World) { ContentValue<TArray<TSubclassOf<AAIBase>>>(First<ASpawnerEnemy>(World), "EnemyTypes")[1] = nullptr; },
			EFaultOutcome::Runs},
		// TSubclassOf holds whatever class content writes into it and reads as no class when that
		// class is not a pooled actor's: the spawner hands content no class for the enemies.
		{"EnemyTypeNotAMember",
			[](UWorld& World)
			{
				ContentValue<TArray<TSubclassOf<AAIBase>>>(First<ASpawnerEnemy>(World), "EnemyTypes")[0] =
					TSubclassOf<AAIBase>(ContentClassAt(GamePaths::Player));
			},
			EFaultOutcome::Runs, EBreakTime::AsPlaced,
			[](FContentTestGame& Game)
			{ EXPECT_TRUE(ContentValue<FPool>(First<ASpawnerEnemy>(Game), "Enemies").IsEmpty()); }},
		// The native member: no body, and it steps along -X, so it never leaves the bridge.
		{"EnemyTypeWithoutContent",
			[](UWorld& World)
			{
				ContentValue<TArray<TSubclassOf<AAIBase>>>(First<ASpawnerEnemy>(World), "EnemyTypes")[0] =
					AAIBase::StaticClass();
			},
			EFaultOutcome::Runs},

		{"NoLaneArrows",
			[](UWorld& World)
			{
				for (const TCHAR* Arrow : {"SpawnPoint1", "SpawnPoint2", "SpawnPoint3"})
				{
					ContentValue<TObjectPtr<UArrowComponent>>(First<ASpawnerEnemy>(World), Arrow) = nullptr;
				}
			},
			EFaultOutcome::Runs, EBreakTime::AsPlaced, [](FContentTestGame& Game) { EXPECT_FALSE(AnyMemberInPlay(Game)); }},
		{"NoKillPoint",
			[](UWorld& World) { ContentValue<TObjectPtr<UArrowComponent>>(First<ASpawnerEnemy>(World), "KillPoint") = nullptr; },
			EFaultOutcome::Runs},

		{"NoPoolMembers",
			[](UWorld& World)
			{
				for (const TCHAR* Pool : {"Enemies", "Walls", "Hearts"})
				{
					ContentValue<FPool>(First<ASpawnerEnemy>(World), Pool).Empty();
				}
			},
			EFaultOutcome::Runs, EBreakTime::OnceBegun, [](FContentTestGame& Game) { EXPECT_FALSE(AnyMemberInPlay(Game)); }},
		{"OnePoolMemberEach",
			[](UWorld& World)
			{
				for (const TCHAR* Pool : {"Enemies", "Walls", "Hearts"})
				{
					ContentValue<FPool>(First<ASpawnerEnemy>(World), Pool).SetNum(1);
				}
			},
			EFaultOutcome::Runs, EBreakTime::OnceBegun},
		{"NullPoolMembers",
			[](UWorld& World)
			{
				for (const TCHAR* Pool : {"Enemies", "Walls", "Hearts"})
				{
					for (TObjectPtr<AAIBase>& Member : ContentValue<FPool>(First<ASpawnerEnemy>(World), Pool))
					{
						Member = nullptr;
					}
				}
			},
			EFaultOutcome::Runs, EBreakTime::OnceBegun, [](FContentTestGame& Game) { EXPECT_FALSE(AnyMemberInPlay(Game)); }},
		// What content's member scripts read: they play and sound nothing.
		{"MembersWithoutMontagesOrSounds",
			[](UWorld& World)
			{
				for (AActor* Member : World.GetActors())
				{
					if (Member->IsA(AAIBase::StaticClass()))
					{
						ContentValue<TArray<TObjectPtr<UAnimMontage>>>(Member, "AnimMoveMontages").Empty();
						ContentValue<TArray<TObjectPtr<UAnimMontage>>>(Member, "AnimHitMontages").Empty();
						ContentValue<TArray<TObjectPtr<USoundBase>>>(Member, "SoundDeath").Empty();
					}
				}
			},
			EFaultOutcome::Runs, EBreakTime::OnceBegun},

		// Input: an unset action is not bound, and without the controller's mapping context no key
		// reaches the pawn.
		{"NoMoveAction", [](UWorld& World) { First<APlayers>(World)->MoveAction = nullptr; }, EFaultOutcome::Runs,
			EBreakTime::AsPlaced, [](FContentTestGame& Game) { ExpectHeard(Game, false, true); }},
		{"NoMaskAction", [](UWorld& World) { First<APlayers>(World)->MaskAction = nullptr; }, EFaultOutcome::Runs,
			EBreakTime::AsPlaced, [](FContentTestGame& Game) { ExpectHeard(Game, true, false); }},
		{"NoMappingContext", [](UWorld&) {}, EFaultOutcome::Runs, EBreakTime::AsPlaced,
			[](FContentTestGame& Game) { ExpectHeard(Game, false, false); }},

		{"LaneOutsideThePositions", [](UWorld& World) { First<APlayers>(World)->IndexPostion = 5; }, EFaultOutcome::Runs},
		// Lost lives are not followed by any invincibility that ends.
		{"NoInvincibilityDuration", [](UWorld& World) { First<APlayers>(World)->InvincibilityDuration = 0.f; },
			EFaultOutcome::Runs, EBreakTime::AsPlaced,
			[](FContentTestGame& Game)
			{
				APlayers* Player = First<APlayers>(Game);
				Hurt(*Player);
				Game.StepFrames(3 * 60);
				EXPECT_TRUE(Player->bIsInvincible);
				EXPECT_EQ(Player->Live, 2);
			}},

		// The bridge's lists: a conveyor without a front actor rests, one with a gap or an actor
		// that cannot move stops after its step, and a segment without a mesh keeps its look.
		{"GapInSegments", [](UWorld& World) { ValueOf<AMoveBridge, FActorList>("StaticMeshes")(World)[10] = nullptr; },
			EFaultOutcome::Runs},
		{"SegmentWithoutRoot",
			[](UWorld& World)
			{ ValueOf<AMoveBridge, FActorList>("StaticMeshes")(World)[10] = World.SpawnActor<AActor>(AActor::StaticClass()); },
			EFaultOutcome::Runs},
		{"SegmentsWithoutMeshes",
			Both(AnnouncingBiome(EBridgeType::City),
				[](UWorld& World)
				{
					for (AActor* Segment : ValueOf<AMoveBridge, FActorList>("StaticMeshes")(World))
					{
						Segment->FindComponentByClass<UStaticMeshComponent>()->DestroyComponent();
					}
				}),
			EFaultOutcome::Runs},
		{"GapInDecor", [](UWorld& World) { ValueOf<AMoveBridge, FActorList>("BackGroundDecorMeshes")(World)[10] = nullptr; },
			EFaultOutcome::Runs},
		{"DecorWithoutMeshes",
			[](UWorld& World)
			{
				for (AActor* Decor : ValueOf<AMoveBridge, FActorList>("BackGroundDecorMeshes")(World))
				{
					Decor->FindComponentByClass<UStaticMeshComponent>()->DestroyComponent();
				}
			},
			EFaultOutcome::Runs},
		// No biome: no segment mesh, no decor mesh, and notices of no biome.
		{"BridgeWithoutBiome", AnnouncingBiome(EBridgeType::None), EFaultOutcome::Runs},
		// Five segments roll a biome at every wrap-around of the list, with no border segment to show.
		{"NoTransitionMeshes",
			[](UWorld& World)
			{
				AMoveBridge* Bridge = First<AMoveBridge>(World);
				ContentValue<FActorList>(Bridge, "StaticMeshes").SetNum(5);
				ContentValue<int32>(Bridge, "MaxLoops") = 1;
				for (const TCHAR* Transition :
					{"MeshPlankNormalStartRef", "MeshNormalCityStartRef", "MeshCityCityOneWayStartRef", "MeshCityPlankStartRef"})
				{
					ContentValue<TObjectPtr<UStaticMesh>>(Bridge, Transition) = nullptr;
				}
			},
			EFaultOutcome::Runs, EBreakTime::AsPlaced,
			[](FContentTestGame& Game)
			{ EXPECT_NE(ContentValue<EBridgeType>(First<AMoveBridge>(Game), "NewBridgeType"), EBridgeType::None); }},

		{"NullHeldHeartSprite", [](UWorld& World) { First<AWidgetInWorld>(World)->HeartSprites[0] = nullptr; },
			EFaultOutcome::Runs},
		{"DisplayWithoutComponents",
			[](UWorld& World)
			{
				AWidgetInWorld* Display = First<AWidgetInWorld>(World);
				Display->Text_Time = Display->Text_Score = Display->Text_TextMultiplicator = Display->Text_Multiplicator = nullptr;
				Display->Sprite_Heart_01 = Display->Sprite_Heart_02 = Display->Sprite_Heart_03 = nullptr;
			},
			EFaultOutcome::Runs},
		{"CameraWithoutComponents",
			[](UWorld& World)
			{
				ADynamicGameplayCamera* Camera = First<ADynamicGameplayCamera>(World);
				Camera->SpringArmComponent = nullptr;
				Camera->CameraComponent = nullptr;
			},
			EFaultOutcome::Runs},
		{"CameraWithNullTarget", [](UWorld& World) { First<ADynamicGameplayCamera>(World)->AddTargetActor(nullptr); },
			EFaultOutcome::Runs},
	};

	AddBrokenArrayCases<ASpawnerEnemy, TSubclassOf<AAIBase>>(Cases, "EnemyTypes", 3);
	AddBrokenArrayCases<ASpawnerEnemy, int32>(Cases, "TempSpawnCount", 3);
	AddBrokenArrayCases<ASpawnerEnemy, int32>(Cases, "CurrentSpawnCount", 3);

	// The lane rules read the flags when a biome blocks lanes.
	AddBrokenArrayCases<APlayers, FVector>(Cases, "Positions", 2);
	AddBrokenArrayCases<APlayers, bool>(Cases, "bIsPositionOccupied", 3, AnnouncingBiome(EBridgeType::City_OneWay));
	AddBrokenArrayCases<APlayers, USkeletalMesh*>(Cases, "MaskMeshes", 3);
	AddBrokenArrayCases<APlayers, UAnimMontage*>(Cases, "AnimAttackMontages", 1);
	AddBrokenArrayCases<APlayers, UAnimMontage*>(Cases, "AnimMoveMontages", 2);
	for (const TCHAR* Sounds : {"SoundMaskChange", "SoundMove", "SoundHit", "SoundDeath", "SoundHeal"})
	{
		AddBrokenArrayCases<APlayers, USoundBase*>(Cases, Sounds, 1);
	}

	AddBrokenArrayCases<AMoveBridge, TObjectPtr<AActor>>(Cases, "StaticMeshes", 5);
	AddBrokenArrayCases<AMoveBridge, TObjectPtr<AActor>>(Cases, "BackGroundDecorMeshes", 1);
	// Each biome's list is read when a segment comes round in that biome.
	AddBrokenArrayCases<AMoveBridge, TObjectPtr<UStaticMesh>>(Cases, "MeshNormalRef", 1);
	AddBrokenArrayCases<AMoveBridge, TObjectPtr<UStaticMesh>>(Cases, "MeshPlankRef", 1, AnnouncingBiome(EBridgeType::Plank));
	AddBrokenArrayCases<AMoveBridge, TObjectPtr<UStaticMesh>>(Cases, "MeshCityRef", 3, AnnouncingBiome(EBridgeType::City));
	AddBrokenArrayCases<AMoveBridge, TObjectPtr<UStaticMesh>>(
		Cases, "MeshCityOneWayRef", 3, AnnouncingBiome(EBridgeType::City_OneWay));
	AddBrokenArrayCases<AMoveBridge, TObjectPtr<UStaticMesh>>(
		Cases, "ForeGroundDecorMeshes", 4, AnnouncingBiome(EBridgeType::City_OneWay));

	AddBrokenArrayCases<AWidgetInWorld, UPaperSprite*>(Cases, "HeartSprites", 2);
	return Cases;
}

const std::vector<FFaultCase> FaultCases = MakeFaultCases();

// Every copy is known before the game reads its settings, which name one of them.
void RegisterLevelCopies()
{
	const FMapPopulateFunction Original = *FindMap(GamePaths::InGameMap);
	for (const FFaultCase& Case : FaultCases)
	{
		const FName CopyPath(FString(GamePaths::InGameMap) + "_" + Case.Name.c_str());
		if (!FindMap(CopyPath))
		{
			std::function<void(UWorld&)> Break =
				Case.When == EBreakTime::AsPlaced ? Case.Break : [](UWorld&) {};
			RegisterMap(CopyPath,
				[Original, Break](UWorld* World)
				{
					Original(World);
					Break(*World);
				});
		}
	}
}

class FaultMatrixTest : public testing::TestWithParam<FFaultCase>
{
};

TEST_P(FaultMatrixTest, TheRunKeepsGoingOrStaysWaiting)
{
	const FFaultCase& Case = GetParam();
	RegisterLevelCopies();
	FContentTestGame Game(FContentTestGame::SettingsFixtureFolder("BrokenLevelCopies"));
	ASSERT_TRUE(Game.IsStarted()) << *Game.GetError();
	std::srand(7);
	ASSERT_TRUE(Game.LoadMap(*(FString(GamePaths::InGameMap) + "_" + Case.Name.c_str()))) << *Game.GetError();
	UWorld& World = *Game.GetWorld();
	if (Case.When == EBreakTime::OnceBegun)
	{
		Case.Break(World);
	}
	APlayers* Player = First<APlayers>(World);
	if (Player)
	{
		Player->bIsInvincible = true;
	}
	const TArray<AActor*> Scene = Scenery(Game);
	const TArray<FVector> SceneAtStart = LocationsOf(Scene);

	// Ten seconds of play with the lane and mask keys pressed in turn.
	const TCHAR* Keys[] = {"A", "J", "D", "K", "S", "L"};
	for (int32 Press = 0; Press < 60; ++Press)
	{
		Game.PressKey(Keys[Press % 6]);
		Game.StepFrames(8);
	}
	AGameManager* Manager = First<AGameManager>(World);
	const float SurviveTime = Manager ? Manager->SurviveTime : 0.f;
	if (Case.Outcome == EFaultOutcome::Waits)
	{
		EXPECT_EQ(SurviveTime, 0.f);
		EXPECT_FALSE(Manager && Manager->AudioComponent && Manager->AudioComponent->IsPlaying());
		EXPECT_FALSE(MusicStarted(Game));
		EXPECT_EQ(LocationsOf(Scene), SceneAtStart);
		EXPECT_FALSE(AnyMemberInPlay(Game));
	}
	else
	{
		EXPECT_GE(SurviveTime, 8.f);
	}
	if (Case.Check)
	{
		Case.Check(Game);
	}

	// Then the player is hurt, healed and hurt until the run is lost: a run that started ends, its
	// survive time stands still and the main menu follows; a waiting level stays as it is.
	if (!Player)
	{
		return;
	}
	Hurt(*Player);
	IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(Player);
	for (int32 Hit = 0; Hit < 3 && Player->bIsAlive; ++Hit)
	{
		Hurt(*Player);
	}
	EXPECT_EQ(Player->Live, 0);
	EXPECT_FALSE(Player->bIsAlive);
	const float SurviveTimeAtEnd = Manager ? Manager->SurviveTime : 0.f;
	Game.StepFrames(90);
	EXPECT_EQ(Manager ? Manager->SurviveTime : 0.f, SurviveTimeAtEnd);
	Game.StepFrames(60);
	EXPECT_EQ(Game.GetLoop().GetCurrentMap() == FName(GamePaths::MainMenuMap), Case.Outcome == EFaultOutcome::Runs);
}

INSTANTIATE_TEST_SUITE_P(BrokenContent, FaultMatrixTest, testing::ValuesIn(FaultCases),
	[](const testing::TestParamInfo<FFaultCase>& Info) { return Info.param.Name; });
}
