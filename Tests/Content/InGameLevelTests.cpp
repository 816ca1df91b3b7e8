/*
 * Checks the in-game level as its content sets it up, mostly as it stands when the fixture hands
 * it over. The tests find the placed actors by class, then compare their references with assets
 * looked up by path, and their positions, texts and sizes with literal values. Properties of the
 * bridge are read by name through PropertyValue, so the strings must follow the names of its
 * members. An equality between two references would also hold if both were null, which is why many
 * are joined by a separate null check.
 */
#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/TextRenderComponent.h"
#include "ContentTestGame.h"
#include "DisplayReport.h"
#include "EngineTestHelpers.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameContentPaths.h"
#include "GameFramework/PlayerController.h"
#include "Gameplay/DynamicGameplayCamera.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/WidgetInWorld.h"
#include "MetasoundSource.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Gameplay/Players.h"
#include "InputAction.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

#include <span>

namespace
{
using FActorList = TArray<TObjectPtr<AActor>>;
using FMeshList = TArray<TObjectPtr<UStaticMesh>>;

using InGameLevelTest = InGameContentTest;

// Keeps the order and length of Paths, because the result is compared element by element with the
// bridge's own arrays.
FMeshList MeshesAt(std::span<const TCHAR* const> Paths)
{
	FMeshList Meshes;
	for (const TCHAR* Path : Paths)
	{
		Meshes.Add(ContentAssetAt<UStaticMesh>(Path));
	}
	return Meshes;
}

// A piece the bridge moves: a root it stands by, and a mesh on the root that nothing collides with.
void ExpectScrollingPiece(const AActor& Piece, const UStaticMesh* Mesh)
{
	const USceneComponent* Root = Piece.GetRootComponent();
	// A failed ASSERT leaves only this helper, not the test that called it, so the caller's loop
	// goes on to the next piece.
	ASSERT_NE(Root, nullptr);
	const auto* MeshComponent = Piece.FindComponentByClass<UStaticMeshComponent>();
	ASSERT_NE(MeshComponent, nullptr);
	EXPECT_EQ(MeshComponent->GetAttachParent(), Root);
	EXPECT_EQ(MeshComponent->GetStaticMesh(), Mesh);
	EXPECT_EQ(MeshComponent->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
}

TEST_F(InGameLevelTest, TheLevelPlacesOneGameManagerWithTheMusicAndItsSounds)
{
	const TArray<AActor*> Managers = Game.ActorsOf(AGameManager::StaticClass());
	ASSERT_EQ(Managers.Num(), 1);
	const auto* Manager = static_cast<const AGameManager*>(Managers[0]);
	// Compares the exact class, so a plain AGameManager or another subclass placed in the level
	// would fail even though ActorsOf had found it.
	EXPECT_EQ(Manager->GetClass(), ContentClassAt(GamePaths::GameManager));

	const auto* Music = ContentAssetAt<UMetaSoundSource>(GamePaths::Music);
	ASSERT_NE(Music, nullptr);
	EXPECT_EQ(Manager->MusicBase, Music);
	EXPECT_EQ(Music->BeatOutputName, FName("TestID"));
	EXPECT_EQ(Music->TrackInputName, FName("SelectSoundID"));
	EXPECT_EQ(Music->PlayNextInputName, FName("OnPlayNext"));
	ASSERT_EQ(Music->Tracks.Num(), 3);
	// The first track and the manager each hold this interval. They must be the same float, not
	// merely close, so changing one means changing the other.
	EXPECT_EQ(Music->Tracks[0].BeatInterval, Manager->InitialHeartBeatInterval);

	EXPECT_EQ(Manager->TransitionSoundBase, ContentAssetAt<USoundBase>(GamePaths::TransitionSound));
	EXPECT_EQ(Manager->StartComboSoundClass.Get(), ContentAssetAt<USoundBase>(GamePaths::ComboSound));
	EXPECT_EQ(Manager->EndComboSoundClass.Get(), ContentAssetAt<USoundBase>(GamePaths::ComboBreakSound));
	// The three comparisons above would pass with null on both sides, so each sound is checked
	// again here, along with its length.
	for (const USoundBase* Sound : {Manager->TransitionSoundBase, Manager->StartComboSoundClass.Get(), Manager->EndComboSoundClass.Get()})
	{
		ASSERT_NE(Sound, nullptr);
		EXPECT_GT(Sound->Duration, 0.f);
	}
	EXPECT_EQ(Manager->MainMenuLevel.ToString(), FString("/Game/Maps/MainMenu.MainMenu"));
}

TEST_F(InGameLevelTest, TheBridgeLaysItsSegmentsFromTheFrontBackAndItsDecorBesideThem)
{
	const TArray<AActor*> Bridges = Game.ActorsOf(AMoveBridge::StaticClass());
	ASSERT_EQ(Bridges.Num(), 1);
	const AActor* Bridge = Bridges[0];
	EXPECT_EQ(Bridge->GetClass(), ContentClassAt(GamePaths::MoveBridge));

	const FActorList Segments = PropertyValue<FActorList>(Bridge, "StaticMeshes");
	ASSERT_EQ(Segments.Num(), 35);
	// At the start of a run each segment shows the first Normal mesh, whatever other biomes the
	// bridge holds meshes for.
	const UStaticMesh* NormalMesh = ContentAssetAt<UStaticMesh>(GamePaths::NormalSegmentMeshes[0]);
	for (int32 Index = 0; Index < Segments.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		ASSERT_NE(Segments[Index].Get(), nullptr);
		EXPECT_EQ(Segments[Index]->GetClass(), ContentClassAt(GamePaths::BridgeSegment));
		// Index 0 stands at Y 1000, index 10 at 0 and index 34 at -2400. The comparison is exact,
		// so even a small drift in the laying fails.
		EXPECT_EQ(Segments[Index]->GetActorLocation(), FVector(0.0, 1000.0 - 100.0 * Index, 0.0));
		ExpectScrollingPiece(*Segments[Index], NormalMesh);
	}

	const FActorList Decor = PropertyValue<FActorList>(Bridge, "BackGroundDecorMeshes");
	ASSERT_EQ(Decor.Num(), 61);
	const UStaticMesh* NormalDecor = ContentAssetAt<UStaticMesh>(GamePaths::DecorMeshes[0]);
	for (int32 Index = 0; Index < Decor.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		ASSERT_NE(Decor[Index].Get(), nullptr);
		// The decor reaches further than the segments at both ends, from Y 2900 at index 0 to
		// -3100 at index 60, with the same spacing of 100.
		EXPECT_EQ(Decor[Index]->GetActorLocation().Y, 2900.0 - 100.0 * Index);
		// Either side of the bridge will do: the absolute value accepts X -400 and +400, and which
		// piece stands on which side is left open.
		EXPECT_EQ(std::abs(Decor[Index]->GetActorLocation().X), 400.0);
		ExpectScrollingPiece(*Decor[Index], NormalDecor);
	}
}

TEST_F(InGameLevelTest, TheBridgeHasTheMeshesOfEveryBiome)
{
	const AActor* Bridge = Game.ActorsOf(AMoveBridge::StaticClass())[0];
	struct FCase
	{
		const char* Property;
		FMeshList Expected;
		// Two empty lists would compare equal, so a least count is asked for as well.
		int32 AtLeast;
	};
	const FCase SegmentCases[] = {
		{"MeshNormalRef", MeshesAt(GamePaths::NormalSegmentMeshes), 1},
		{"MeshPlankRef", MeshesAt(GamePaths::PlankSegmentMeshes), 1},
		{"MeshCityRef", MeshesAt(GamePaths::CitySegmentMeshes), 3},
		{"MeshCityOneWayRef", MeshesAt(GamePaths::CityOneWaySegmentMeshes), 3},
	};
	// Gathers the meshes of the four lists and then the four transitions, so that the checks
	// further down cover them all together.
	TArray<const UStaticMesh*> Segments;
	for (const FCase& Case : SegmentCases)
	{
		SCOPED_TRACE(Case.Property);
		const FMeshList Meshes = PropertyValue<FMeshList>(Bridge, Case.Property);
		EXPECT_EQ(Meshes, Case.Expected);
		EXPECT_GE(Meshes.Num(), Case.AtLeast);
		for (const TObjectPtr<UStaticMesh>& Mesh : Meshes)
		{
			Segments.Add(Mesh.Get());
		}
	}
	const std::pair<const char*, const TCHAR*> Transitions[] = {
		{"MeshPlankNormalStartRef", GamePaths::PlankNormalTransitionMesh},
		{"MeshNormalCityStartRef", GamePaths::NormalCityTransitionMesh},
		{"MeshCityCityOneWayStartRef", GamePaths::CityCityOneWayTransitionMesh},
		{"MeshCityPlankStartRef", GamePaths::CityPlankTransitionMesh},
	};
	// Each transition is a single mesh reference, not a list, and so is read with another type
	// than the segment lists above.
	for (const auto& [Property, Path] : Transitions)
	{
		SCOPED_TRACE(Property);
		const UStaticMesh* Mesh = PropertyValue<TObjectPtr<UStaticMesh>>(Bridge, Property).Get();
		EXPECT_EQ(Mesh, ContentAssetAt<UStaticMesh>(Path));
		Segments.Add(Mesh);
	}
	// Every segment, transitions included, is a mesh of its own that spans the three lanes at X -100,
	// 0 and +100 and is one step long.
	for (int32 Index = 0; Index < Segments.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		ASSERT_NE(Segments[Index], nullptr);
		// Find gives the first place a mesh is at, so a repeated mesh fails at its second place:
		// one held at 2 and again at 5 gives 2 when Index is 5.
		EXPECT_EQ(Segments.Find(Segments[Index]), Index);
		// Extents are half sizes. More than 100 along X reaches past the centres of the outer
		// lanes, and 50 along Y makes a length of 100, the distance between two laid segments, so
		// neighbours meet without gap or overlap.
		EXPECT_GT(Segments[Index]->BoxExtent.X, 100.0);
		EXPECT_EQ(Segments[Index]->BoxExtent.Y, 50.0);
	}

	// One decor mesh per biome, Normal to City_OneWay.
	const FMeshList Decor = PropertyValue<FMeshList>(Bridge, "ForeGroundDecorMeshes");
	// The order counts as well as the content, since the array has one entry per biome.
	EXPECT_EQ(Decor, MeshesAt(GamePaths::DecorMeshes));
	ASSERT_EQ(Decor.Num(), 4);
	for (const TObjectPtr<UStaticMesh>& Mesh : Decor)
	{
		ASSERT_NE(Mesh.Get(), nullptr);
		EXPECT_FALSE(Segments.Contains(Mesh.Get()));
	}
}

TEST_F(InGameLevelTest, TheDisplayShowsTheStartOfARunAndTheContentsHearts)
{
	const TArray<AActor*> Displays = Game.ActorsOf(AWidgetInWorld::StaticClass());
	ASSERT_EQ(Displays.Num(), 1);
	auto* Display = static_cast<AWidgetInWorld*>(Displays[0]);
	EXPECT_EQ(Display->GetClass(), ContentClassAt(GamePaths::WidgetInWorld));
	const auto* Held = ContentAssetAt<UPaperSprite>(GamePaths::HeartSprite);
	const auto* Lost = ContentAssetAt<UPaperSprite>(GamePaths::LostHeartSprite);
	ASSERT_NE(Held, nullptr);
	ASSERT_NE(Lost, nullptr);
	// The order is fixed: the held heart first, the lost one second. The casts drop const only
	// because the property's array holds non-const pointers.
	EXPECT_EQ(Display->HeartSprites, TArray<UPaperSprite*>({const_cast<UPaperSprite*>(Held), const_cast<UPaperSprite*>(Lost)}));
	EXPECT_EQ(Display->Text_TextMultiplicator->Text.ToString(), FString("COMBO"));

	// What the game program prints of it: the texts of a run's start, and the hearts by name.
	TArray<FString> Shown;
	ASSERT_TRUE(ReadShownValues(Game.GetWorld(), GameDisplayLayout(), Shown));
	EXPECT_EQ(Shown, TArray<FString>({"time=\"00:00\"", "score=\"000000\"", "multiplier=\"x1.00\"", "hearts=Heart,Heart,Heart"}));
	// Tells the display directly, without hurting the player. One life left of three keeps the
	// first heart and loses the other two; the hearts come last in the layout, hence Last below.
	Display->TickLives(1);
	ASSERT_TRUE(ReadShownValues(Game.GetWorld(), GameDisplayLayout(), Shown));
	EXPECT_EQ(Shown.Last(), FString("hearts=Heart,HeartLost,HeartLost"));

	// The texts and hearts each have a place of their own, and the display faces the camera.
	TArray<FVector> Places;
	// The list's type is spelled out because the parts are of different component classes, from
	// which no common element type could be deduced.
	for (const USceneComponent* Part : std::initializer_list<const USceneComponent*>{Display->Text_Time, Display->Text_Score,
			 Display->Text_TextMultiplicator, Display->Text_Multiplicator, Display->Sprite_Heart_01, Display->Sprite_Heart_02,
			 Display->Sprite_Heart_03})
	{
		// Looked up before it is added, so each place is compared with the earlier ones and not
		// with itself.
		EXPECT_FALSE(Places.Contains(Part->GetRelativeLocation()));
		Places.Add(Part->GetRelativeLocation());
	}
	const auto* Camera = static_cast<const ADynamicGameplayCamera*>(Game.ActorsOf(ADynamicGameplayCamera::StaticClass())[0]);
	// A negative product means the two directions are more than 90 degrees apart: directly opposed
	// gives -1, at right angles 0. The camera's target rotation is used, not the rotation its
	// actor has at this moment.
	EXPECT_LT(FVector::DotProduct(Display->GetActorRotation().Vector(), Camera->TargetCameraRotation.Vector()), 0.0);
}

TEST_F(InGameLevelTest, TheCameraIsThePlayersViewAndFramesThePlayer)
{
	const TArray<AActor*> Cameras = Game.ActorsOf(ADynamicGameplayCamera::StaticClass());
	ASSERT_EQ(Cameras.Num(), 1);
	const auto* Camera = static_cast<const ADynamicGameplayCamera*>(Cameras[0]);
	EXPECT_EQ(Camera->GetClass(), ContentClassAt(GamePaths::GameplayCamera));
	EXPECT_EQ(Game.GetController()->GetViewTarget(), Camera);
	// Must be checked before any frame is stepped: the list starts empty and holds the player, and
	// nothing else, seven frames later.
	EXPECT_TRUE(Camera->TargetActor.IsEmpty());
	Game.StepFrames(7);
	EXPECT_EQ(Camera->TargetActor, TArray<TObjectPtr<AActor>>({Player}));
}

// Does what MeshesAt does for any asset type, but returns plain pointers, because the player's
// arrays hold those and are compared with the result directly.
template <class T>
TArray<T*> AssetsAt(std::span<const TCHAR* const> Paths)
{
	TArray<T*> Assets;
	for (const TCHAR* Path : Paths)
	{
		Assets.Add(ContentAssetAt<T>(Path));
	}
	return Assets;
}

TEST_F(InGameLevelTest, ThePlayerHasItsActionsMasksMontagesSoundsAndOverlay)
{
	EXPECT_EQ(Player->GetClass(), ContentClassAt(GamePaths::Player));
	EXPECT_EQ(Player->MoveAction, ContentAssetAt<UInputAction>(GamePaths::MoveAction));
	EXPECT_EQ(Player->MaskAction, ContentAssetAt<UInputAction>(GamePaths::MaskAction));
	// One mask per colour, indexed by it; both mask components start in the run's first colour.
	EXPECT_EQ(Player->MaskMeshes, AssetsAt<USkeletalMesh>(GamePaths::MaskMeshes));
	// The colour's enum value is the index, so the order of the mask paths must follow EMaskType.
	// The head shows CurrentMask and the body LastMask.
	EXPECT_EQ(Player->MaskHeadMeshComponent->GetSkeletalMeshAsset(), Player->MaskMeshes[static_cast<int32>(Player->CurrentMask)]);
	EXPECT_EQ(Player->MaskBodyMeshComponent->GetSkeletalMeshAsset(), Player->MaskMeshes[static_cast<int32>(Player->LastMask)]);
	EXPECT_EQ(Player->SkeletalMeshComponent->GetSkeletalMeshAsset(), ContentAssetAt<USkeletalMesh>(GamePaths::PlayerMesh));
	EXPECT_EQ(Player->AnimAttackMontages, AssetsAt<UAnimMontage>(GamePaths::AttackMontages));
	EXPECT_EQ(Player->AnimMoveMontages, AssetsAt<UAnimMontage>(GamePaths::DodgeMontages));
	for (const TArray<UAnimMontage*>* Montages : {&Player->AnimAttackMontages, &Player->AnimMoveMontages})
	{
		for (const UAnimMontage* Montage : *Montages)
		{
			ASSERT_NE(Montage, nullptr);
			// Within the on-beat window.
			EXPECT_GT(Montage->GetPlayLength(), 0.f);
			// A montage exactly as long as TimeMoveThreshold still passes; a longer one does not.
			EXPECT_LE(Montage->GetPlayLength(), Player->TimeMoveThreshold);
		}
	}

	// Every random pick of the player's sounds finds one.
	for (const TArray<USoundBase*>* Sounds : {&Player->SoundMaskChange, &Player->SoundMove, &Player->SoundHit, &Player->SoundDeath,
			 &Player->SoundHeal})
	{
		// The loop below checks nothing for an empty array, so emptiness has to fail here.
		ASSERT_FALSE(Sounds->IsEmpty());
		for (const USoundBase* Sound : *Sounds)
		{
			EXPECT_NE(Sound, nullptr);
		}
	}

	// The overlay shown while it cannot be hurt is made from the content's material at the start.
	const auto* Invincible = ContentAssetAt<UMaterialInstanceConstant>(GamePaths::InvincibleMaterial);
	ASSERT_NE(Invincible, nullptr);
	EXPECT_EQ(Player->InvincibleMaterial.Get(), Invincible);
	// The dynamic instance is an object of its own; its Parent is what ties it to the content's
	// material.
	ASSERT_NE(Player->MaterialInstanceDynamic.Get(), nullptr);
	EXPECT_EQ(Player->MaterialInstanceDynamic->Parent.Get(), Invincible);
	// In the terminal view the body blinks while it cannot be hurt.
	EXPECT_TRUE(Invincible->TerminalLook.bBlink);
	EXPECT_GT(Player->InvincibilityDuration, 0.f);
}

// The terminal view draws every mesh and sprite in the look its asset gives; none is left at the
// engine's default.
TEST_F(InGameLevelTest, EverythingTheLevelShowsHasALookOfItsOwn)
{
	// Has to equal the look of an asset that sets none, or the comparison below would let such an
	// asset through.
	const FTerminalLook Default{"#"};
	// Counts what was checked, so the test cannot pass by finding nothing. The total is 147: 35
	// segments, 61 decor pieces, 45 pool members, the player's body and two masks, and 3 hearts.
	int32 Shown = 0;
	for (const AActor* Actor : Game.GetWorld()->GetActors())
	{
		for (const UActorComponent* Component : Actor->GetComponents())
		{
			// Stays null for other kinds of component and for those with no asset set, which are
			// then neither checked nor counted.
			const FTerminalLook* Look = nullptr;
			if (const auto* Static = Cast<UStaticMeshComponent>(Component); Static && Static->GetStaticMesh())
			{
				Look = &Static->GetStaticMesh()->TerminalLook;
			}
			else if (const auto* Skeletal = Cast<USkeletalMeshComponent>(Component); Skeletal && Skeletal->GetSkeletalMeshAsset())
			{
				Look = &Skeletal->GetSkeletalMeshAsset()->TerminalLook;
			}
			else if (const auto* Sprite = Cast<UPaperSpriteComponent>(Component); Sprite && Sprite->GetSprite())
			{
				Look = &Sprite->GetSprite()->TerminalLook;
			}
			if (Look)
			{
				++Shown;
				EXPECT_NE(*Look, Default) << *Component->GetPathName();
				EXPECT_FALSE(Look->Glyph.IsEmpty()) << *Component->GetPathName();
			}
		}
	}
	// The bridge's segments and decor, the pool members, the player with its masks, the hearts.
	EXPECT_EQ(Shown, 35 + 61 + 45 + 3 + 3);
}
}
