/*
 * Runs the in-game level frame by frame and checks that the bridge keeps its segments and decor in
 * order while it scrolls. The fixture finds the bridge, keeps the player alive so the run goes on,
 * and reads both lists by property name. A step ends when a different actor stands at the front of
 * the watched list, and each test then checks the places and meshes of the new list.
 */
#include "Components/StaticMeshComponent.h"
#include "ContentTestGame.h"
#include "EngineTestHelpers.h"
#include "Engine/StaticMesh.h"
#include "GameContentPaths.h"
#include "Gameplay/MoveBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <span>

namespace
{
using FActorList = TArray<TObjectPtr<AActor>>;

// The in-game level's bridge, which the run starts with the level.
class BridgeScrollingTest : public InGameContentTest
{
protected:
	void SetUp() override
	{
		InGameContentTest::SetUp();
		// A fatal failure in the base set-up returns only from that function, so it has to be
		// asked for here before the level's actors are indexed.
		if (HasFatalFailure())
		{
			return;
		}
		Bridge = static_cast<AMoveBridge*>(Game.ActorsOf(AMoveBridge::StaticClass())[0]);
		KeepPlayerAlive();
	}

	FActorList Segments() const { return PropertyValue<FActorList>(Bridge, "StaticMeshes"); }
	FActorList Decor() const { return PropertyValue<FActorList>(Bridge, "BackGroundDecorMeshes"); }

	// Frames until the front actor of the list changes, which every step with a wrap-around does.
	bool RunOneStep(const std::function<FActorList()>& List)
	{
		const AActor* Front = List()[0];
		// The limit turns a bridge that has stopped moving into a failed step instead of an
		// endless loop.
		for (int32 Frame = 0; Frame < 200; ++Frame)
		{
			Game.StepFrames(1);
			if (List()[0] != Front)
			{
				return true;
			}
		}
		return false;
	}

	AMoveBridge* Bridge = nullptr;
};

const UStaticMesh* MeshOf(const AActor* Piece)
{
	return Piece->FindComponentByClass<UStaticMeshComponent>()->GetStaticMesh();
}

void AddMeshes(TArray<const UStaticMesh*>& Meshes, std::span<const TCHAR* const> Paths)
{
	for (const TCHAR* Path : Paths)
	{
		Meshes.Add(ContentAssetAt<UStaticMesh>(Path));
	}
}

TEST_F(BridgeScrollingTest, SegmentsStayAHundredApartThroughTheFirstBiomeRoll)
{
	TArray<const UStaticMesh*> SegmentMeshes;
	for (std::span<const TCHAR* const> List : {std::span<const TCHAR* const>(GamePaths::NormalSegmentMeshes),
			 std::span<const TCHAR* const>(GamePaths::PlankSegmentMeshes), std::span<const TCHAR* const>(GamePaths::CitySegmentMeshes),
			 std::span<const TCHAR* const>(GamePaths::CityOneWaySegmentMeshes)})
	{
		AddMeshes(SegmentMeshes, List);
	}
	AddMeshes(SegmentMeshes, {{GamePaths::PlankNormalTransitionMesh, GamePaths::NormalCityTransitionMesh,
								 GamePaths::CityCityOneWayTransitionMesh, GamePaths::CityPlankTransitionMesh}});

	// Two full rotations of 35 steps come before the first roll; ten more steps follow it.
	std::srand(7);
	for (int32 Step = 1; Step <= 80; ++Step)
	{
		SCOPED_TRACE(Step);
		const AActor* OldFront = Segments()[0];
		ASSERT_TRUE(RunOneStep([this] { return Segments(); }));
		const FActorList List = Segments();
		// The piece that left the front must be the same actor at the back: segments are reused,
		// not replaced.
		EXPECT_EQ(List.Last().Get(), OldFront);
		for (int32 Index = 0; Index < List.Num(); ++Index)
		{
			// Entry 0 sits at Y 1000 and entry 3 at 700. The comparison is exact, so drift that
			// builds up over the steps shows.
			EXPECT_EQ(List[Index]->GetActorLocation(), FVector(0.0, 1000.0 - 100.0 * Index, 0.0));
			EXPECT_TRUE(SegmentMeshes.Contains(MeshOf(List[Index])));
		}
	}
	EXPECT_NE(PropertyValue<EBridgeType>(Bridge, "NewBridgeType"), EBridgeType::None);
}

TEST_F(BridgeScrollingTest, DecorStaysInOrderRoundAfterRound)
{
	TArray<const UStaticMesh*> DecorMeshes;
	AddMeshes(DecorMeshes, GamePaths::DecorMeshes);
	const int32 Pieces = Decor().Num();
	for (int32 Step = 1; Step <= 2 * Pieces; ++Step)
	{
		SCOPED_TRACE(Step);
		ASSERT_TRUE(RunOneStep([this] { return Decor(); }));
		const FActorList List = Decor();
		// The new front has come past the point where it is sent back, as every front must.
		EXPECT_GE(List[0]->GetActorLocation().Y, 2900.0);
		for (int32 Index = 1; Index < List.Num(); ++Index)
		{
			// Strictly less, so two pieces on one spot fail as well; unlike the segments, the
			// decor has no fixed gap to meet.
			EXPECT_LT(List[Index]->GetActorLocation().Y, List[Index - 1]->GetActorLocation().Y);
		}
		EXPECT_TRUE(DecorMeshes.Contains(MeshOf(List.Last())));
	}
}
}
