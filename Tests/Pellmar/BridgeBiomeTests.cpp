/*
 * Checks how the bridge picks segment meshes, rolls a new biome, dresses the border between two
 * biomes and announces the change. The first tests pin the pure rules in BridgeBiomeRules with
 * tables of draws and results. The later ones drive ChangeBridgeMesh, where each call moves the
 * front segment to the tail and works on the segment that becomes the head, and compare the bridge
 * with those same rules. Random draws come from the global FMath generator, so tests that predict
 * them seed it, record the draws, and seed it again right before the step. A listener collects the
 * notices sent to the spawner and to the player and music.
 */
#include "Fixtures/BridgeBiomeListener.h"
#include "Fixtures/BridgeProbe.h"
#include "Fixtures/BridgeSegment.h"
#include "Fixtures/BridgeTestWorld.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// The biomes a roll can give. None is left out: it can be the biome before a roll but not the
// result of one.
constexpr EBridgeType RolledBiomes[] = {EBridgeType::Normal, EBridgeType::Plank, EBridgeType::City, EBridgeType::City_OneWay};
// Keeps the bridge from rolling while a test looks at something else.
constexpr int32 NeverRoll = 1000000;

const FVector Unmirrored(1.0, 1.0, 1.0);
// Mirroring flips the Y axis only, so one border mesh can serve both directions between two
// biomes.
const FVector Mirrored(1.0, -1.0, 1.0);

// A bridge dressed as content dresses it: distinct meshes for every list and transition.
void DressBridge(ABridgeProbe& Bridge, const FBridgeTestWorld& TestWorld)
{
	Bridge.MeshPlankNormalStartRef = TestWorld.NewMesh();
	Bridge.MeshNormalCityStartRef = TestWorld.NewMesh();
	Bridge.MeshCityCityOneWayStartRef = TestWorld.NewMesh();
	Bridge.MeshCityPlankStartRef = TestWorld.NewMesh();
	Bridge.MeshNormalRef = TestWorld.NewMeshes(3);
	Bridge.MeshPlankRef = TestWorld.NewMeshes(2);
	Bridge.MeshCityRef = TestWorld.NewMeshes(3);
	Bridge.MeshCityOneWayRef = TestWorld.NewMeshes(3);
}

// Returns null for a transition without a border mesh, which is also what the head is expected to
// show then.
UStaticMesh* TransitionMeshOf(const ABridgeProbe& Bridge, EBridgeTransitionMesh Which)
{
	switch (Which)
	{
	case EBridgeTransitionMesh::PlankNormal:
		return Bridge.MeshPlankNormalStartRef;
	case EBridgeTransitionMesh::NormalCity:
		return Bridge.MeshNormalCityStartRef;
	case EBridgeTransitionMesh::CityCityOneWay:
		return Bridge.MeshCityCityOneWayStartRef;
	case EBridgeTransitionMesh::CityPlank:
		return Bridge.MeshCityPlankStartRef;
	default:
		return nullptr;
	}
}

// The transition that brought the bridge from Before to After, whichever roll it was.
FBridgeTransition TransitionBetween(EBridgeType Before, EBridgeType After)
{
	for (const EBridgeType Rolled : RolledBiomes)
	{
		const FBridgeTransition Transition = BridgeBiomeRules::TransitionFor(Before, Rolled);
		// Rolling the current biome is no transition, so it is skipped. Several rolls can lead to
		// the same biome, as both City and City_OneWay lead from Normal to City, but they share
		// mesh and scale, so the first match will do.
		if (Rolled != Before && Transition.Biome == After)
		{
			return Transition;
		}
	}
	ADD_FAILURE() << "no transition from " << static_cast<int32>(Before) << " to " << static_cast<int32>(After);
	return {};
}

// Hands back the bridge's own list, so a test can replace its contents. Null means that the biome
// has no list.
TArray<TObjectPtr<UStaticMesh>>* SegmentMeshesOf(ABridgeProbe& Bridge, EBridgeType Biome)
{
	switch (Biome)
	{
	case EBridgeType::Normal:
		return &Bridge.MeshNormalRef;
	case EBridgeType::Plank:
		return &Bridge.MeshPlankRef;
	case EBridgeType::City:
		return &Bridge.MeshCityRef;
	case EBridgeType::City_OneWay:
		return &Bridge.MeshCityOneWayRef;
	default:
		return nullptr;
	}
}

bool IsTransitionMesh(const ABridgeProbe& Bridge, const UStaticMesh* Mesh)
{
	// The null check comes first because an unset border reference is null too, and a head without
	// a mesh would otherwise count as a border.
	return Mesh
		&& (Mesh == Bridge.MeshPlankNormalStartRef || Mesh == Bridge.MeshNormalCityStartRef
			|| Mesh == Bridge.MeshCityCityOneWayStartRef || Mesh == Bridge.MeshCityPlankStartRef);
}

// The draws FMath::Rand() makes from Seed on, in order.
TArray<int32> DrawsFrom(int32 Seed, int32 Count)
{
	// Reseeds the generator shared by the whole process and leaves it Count draws further on.
	// Callers must seed it again before the step they want to predict.
	FMath::RandInit(Seed);
	TArray<int32> Draws;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Draws.Add(FMath::Rand());
	}
	return Draws;
}

TArray<EBridgeType> Repeated(EBridgeType Biome, int32 Count)
{
	TArray<EBridgeType> Biomes;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Biomes.Add(Biome);
	}
	return Biomes;
}

class BridgeBiomeTest : public testing::Test
{
protected:
	void SetUp() override
	{
		DressBridge(Bridge, TestWorld);
		Listener->Listen(Bridge);
	}

	FBridgeTestWorld TestWorld;
	// Bound from TestWorld, so it must stay declared after it: members are initialized in the
	// order of declaration. The same holds for Listener, whose outer is the world.
	ABridgeProbe& Bridge = TestWorld.GetBridge();
	UBridgeBiomeListener* Listener = NewObject<UBridgeBiomeListener>(&TestWorld.GetWorld());
};

TEST_F(BridgeBiomeTest, RollTakesTheBiomeFromTheBitsOfTheScrambledDraw)
{
	struct FCase
	{
		int32 Draw;
		EBridgeType Biome;
	};
	// Fixed samples that a merely even spread would not protect: another way of scrambling the
	// draw could pass the distribution check below and still change which biome a seed leads to.
	const FCase Cases[] = {
		{0, EBridgeType::Normal},
		{1, EBridgeType::Plank},
		{7, EBridgeType::City},
		{10, EBridgeType::City},
		{20, EBridgeType::Normal},
		{100, EBridgeType::City_OneWay},
		{1000, EBridgeType::City_OneWay},
		{12345, EBridgeType::Plank},
		{32767, EBridgeType::City_OneWay},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(BridgeBiomeRules::RollBiome(Case.Draw), Case.Biome) << Case.Draw;
	}

	int32 Counts[4] = {};
	// Runs through the full range of a draw, so the shares are exact and not sampled. The
	// tolerance allows between 7865 and 8519 of the 32768 draws for each biome.
	for (int32 Draw = 0; Draw <= 32767; ++Draw)
	{
		const int32 Biome = static_cast<int32>(BridgeBiomeRules::RollBiome(Draw));
		// These two are fatal because the biome's value is used as an index into Counts.
		ASSERT_GE(Biome, 0);
		ASSERT_LT(Biome, 4);
		++Counts[Biome];
	}
	for (const int32 Count : Counts)
	{
		EXPECT_NEAR(Count / 32768.0, 0.25, 0.01);
	}
}

TEST_F(BridgeBiomeTest, TransitionTakesTheRolledBiomeWithItsCorrectionsBorderMeshAndMirror)
{
	using enum EBridgeTransitionMesh;
	struct FCase
	{
		EBridgeType Before;
		EBridgeType Rolled;
		EBridgeType Biome;
		EBridgeTransitionMesh Mesh;
		bool bMirrored;
	};
	// City_OneWay borders only on City. A roll from Normal to City_OneWay is therefore corrected
	// to City, one from Plank to Normal, and leaving City_OneWay leads to City whatever was
	// rolled. Each border mesh serves both directions: Normal to Plank uses PlankNormal as it is,
	// Plank to Normal uses it mirrored. Coming from None there is no border to dress, so no mesh
	// is named.
	const FCase Cases[] = {
		{EBridgeType::Normal, EBridgeType::Normal, EBridgeType::Normal, None, false},
		{EBridgeType::Normal, EBridgeType::Plank, EBridgeType::Plank, PlankNormal, false},
		{EBridgeType::Normal, EBridgeType::City, EBridgeType::City, NormalCity, false},
		{EBridgeType::Normal, EBridgeType::City_OneWay, EBridgeType::City, NormalCity, false},
		{EBridgeType::Plank, EBridgeType::Normal, EBridgeType::Normal, PlankNormal, true},
		{EBridgeType::Plank, EBridgeType::Plank, EBridgeType::Plank, None, false},
		{EBridgeType::Plank, EBridgeType::City, EBridgeType::City, CityPlank, true},
		{EBridgeType::Plank, EBridgeType::City_OneWay, EBridgeType::Normal, PlankNormal, true},
		{EBridgeType::City, EBridgeType::Normal, EBridgeType::Normal, NormalCity, true},
		{EBridgeType::City, EBridgeType::Plank, EBridgeType::Plank, CityPlank, false},
		{EBridgeType::City, EBridgeType::City, EBridgeType::City, None, false},
		{EBridgeType::City, EBridgeType::City_OneWay, EBridgeType::City_OneWay, CityCityOneWay, false},
		{EBridgeType::City_OneWay, EBridgeType::Normal, EBridgeType::City, CityCityOneWay, true},
		{EBridgeType::City_OneWay, EBridgeType::Plank, EBridgeType::City, CityCityOneWay, true},
		{EBridgeType::City_OneWay, EBridgeType::City, EBridgeType::City, CityCityOneWay, true},
		{EBridgeType::City_OneWay, EBridgeType::City_OneWay, EBridgeType::City_OneWay, None, false},
		{EBridgeType::None, EBridgeType::Normal, EBridgeType::Normal, None, false},
		{EBridgeType::None, EBridgeType::Plank, EBridgeType::Plank, None, false},
		{EBridgeType::None, EBridgeType::City, EBridgeType::City, None, false},
		{EBridgeType::None, EBridgeType::City_OneWay, EBridgeType::City_OneWay, None, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << static_cast<int32>(Case.Before) << " rolls " << static_cast<int32>(Case.Rolled));
		const FBridgeTransition Transition = BridgeBiomeRules::TransitionFor(Case.Before, Case.Rolled);
		EXPECT_EQ(Transition.Biome, Case.Biome);
		EXPECT_EQ(Transition.Mesh, Case.Mesh);
		EXPECT_EQ(Transition.Scale, Case.bMirrored ? Mirrored : Unmirrored);
	}
}

TEST_F(BridgeBiomeTest, PerStepPicksAndTheNextMaxLoopsFollowTheirDrawFormulas)
{
	struct FUniformCase
	{
		int32 Draw;
		int32 Count;
		int32 Index;
	};
	// The short lists follow Draw * Count / 32767 cut to a whole number. For three entries 21844
	// gives 1.9999 and picks 1, while 21845 gives 2.00003 and picks 2. The largest draw would give
	// 3, one past the end, so it is expected to land on the last entry.
	const FUniformCase UniformCases[] = {
		{0, 1, 0},
		{32767, 1, 0},
		{16383, 2, 0},
		{16384, 2, 1},
		{10922, 3, 0},
		{10923, 3, 1},
		{21844, 3, 1},
		{21845, 3, 2},
		{32767, 3, 2},
		// Long lists, where the product taken in single precision from left to right picks
		// another entry than the unit draw times the count, or than the exact quotient.
		{6727, 151, 31},
		{30653, 589, 550},
		{31887, 633, 616},
	};
	// The long lists depend on rounding. 30653 * 589 is exactly 551 * 32767, yet 550 is expected;
	// 31887 * 633 is one less than 616 * 32767, yet 616 is. Reordering the multiplication and
	// division, or widening the type, can break these rows while the short lists still pass.
	for (const FUniformCase& Case : UniformCases)
	{
		EXPECT_EQ(BridgeBiomeRules::UniformMeshIndex(Case.Draw, Case.Count), Case.Index) << Case.Draw << " of " << Case.Count;
	}

	struct FDrawCase
	{
		int32 Draw;
		int32 Result;
	};
	// Percentages 49.998, 50.002, 79.998 and 80.001 either side of the two borders.
	const FDrawCase CityCases[] = {{0, 0}, {16383, 0}, {16384, 1}, {26213, 1}, {26214, 2}, {32767, 2}};
	for (const FDrawCase& Case : CityCases)
	{
		EXPECT_EQ(BridgeBiomeRules::CityMeshIndex(Case.Draw), Case.Result) << Case.Draw;
	}
	// One more than a uniform pick from three, with the same borders as above: 10922 still gives 1
	// and 10923 gives 2. The largest draw stays at 3.
	const FDrawCase MaxLoopsCases[] = {{0, 1}, {10922, 1}, {10923, 2}, {21844, 2}, {21845, 3}, {32767, 3}};
	for (const FDrawCase& Case : MaxLoopsCases)
	{
		EXPECT_EQ(BridgeBiomeRules::MaxLoopsFromDraw(Case.Draw), Case.Result) << Case.Draw;
	}
}

TEST_F(BridgeBiomeTest, CitySegmentsTakeTheirThreeMeshesAtFiftyThirtyAndTwentyPercent)
{
	TestWorld.LaySegmentsAtFarEnd(5);
	// The biome is set by hand below, so a roll must not replace it. Five segments and 12000 steps
	// make 2400 rotations, far below this limit.
	Bridge.MaxLoops = NeverRoll;
	for (const EBridgeType Biome : {EBridgeType::City, EBridgeType::City_OneWay})
	{
		SCOPED_TRACE(static_cast<int32>(Biome));
		Bridge.BridgeType = Biome;
		const TArray<TObjectPtr<UStaticMesh>>& Meshes =
			Biome == EBridgeType::City ? Bridge.MeshCityRef : Bridge.MeshCityOneWayRef;
		FMath::RandInit(11);
		constexpr int32 NumSteps = 6000;
		int32 Counts[3] = {};
		for (int32 Step = 0; Step < NumSteps; ++Step)
		{
			Bridge.ChangeBridgeMesh();
			const int32 Index = Meshes.Find(FBridgeTestWorld::MeshOf(Bridge.StaticMeshes[0]));
			// Find returns -1 for a mesh outside the list, which must not be used as an index into
			// Counts.
			ASSERT_GE(Index, 0);
			++Counts[Index];
		}
		// The tolerance of 0.02 is 120 of the 6000 steps either way, and the fixed seed makes the
		// counts repeatable.
		EXPECT_NEAR(Counts[0] / double(NumSteps), 0.5, 0.02);
		EXPECT_NEAR(Counts[1] / double(NumSteps), 0.3, 0.02);
		EXPECT_NEAR(Counts[2] / double(NumSteps), 0.2, 0.02);
	}
}

// Draws are replayed from the seed: the bridge must take exactly the draws its biome needs, in
// order, and pick from them.
TEST_F(BridgeBiomeTest, EachWrapAroundDrawsWhatTheBiomeNeedsAndPicksFromThoseDraws)
{
	// Which draw decides the head's mesh. Normal and Plank take two draws and pick with the
	// second, so the first has no effect on the mesh, while the city biomes pick with their first.
	enum class EPick : uint8
	{
		UniformFromSecond,
		CityFromFirst,
		NoMesh,
		Unchanged,
	};
	struct FCase
	{
		const char* Name;
		EBridgeType Biome;
		int32 NumListMeshes;
		bool bHeadHasMesh;
		// Draws the step takes from the generator. An empty list still costs one, and a head
		// without a mesh component costs none.
		int32 NumDraws;
		EPick Pick;
	};
	const FCase Cases[] = {
		{"Normal", EBridgeType::Normal, 3, true, 2, EPick::UniformFromSecond},
		{"Plank", EBridgeType::Plank, 2, true, 2, EPick::UniformFromSecond},
		{"City", EBridgeType::City, 3, true, 1, EPick::CityFromFirst},
		{"City_OneWay", EBridgeType::City_OneWay, 3, true, 1, EPick::CityFromFirst},
		{"no biome", EBridgeType::None, 0, true, 1, EPick::NoMesh},
		{"Normal without meshes", EBridgeType::Normal, 0, true, 1, EPick::Unchanged},
		{"Plank without meshes", EBridgeType::Plank, 0, true, 1, EPick::Unchanged},
		{"City without meshes", EBridgeType::City, 0, true, 1, EPick::Unchanged},
		{"head without a mesh component", EBridgeType::Normal, 3, false, 0, EPick::Unchanged},
	};
	constexpr int32 Seed = 5;
	// Three draws are enough: a step takes at most two, and the third is the one that must come
	// next.
	const TArray<int32> Draws = DrawsFrom(Seed, 3);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		DressBridge(CaseBridge, CaseWorld);
		CaseBridge.BridgeType = Case.Biome;
		CaseBridge.MaxLoops = NeverRoll;
		TArray<TObjectPtr<UStaticMesh>>* List = SegmentMeshesOf(CaseBridge, Case.Biome);
		if (List)
		{
			*List = CaseWorld.NewMeshes(Case.NumListMeshes);
		}
		// The segment behind the front becomes the head once the front goes to the tail.
		CaseWorld.LaySegmentsAtFarEnd(1);
		const FVector FarEnd(0.0, -2400.0, 0.0);
		AActor* Head = Case.bHeadHasMesh ? CaseWorld.SpawnSegment(FarEnd) : CaseWorld.SpawnBareSegment(FarEnd);
		CaseBridge.StaticMeshes.Add(Head);
		// A mesh that is in none of the lists, so a head left alone can be told from one given a
		// new mesh.
		UStaticMesh* Sentinel = CaseWorld.NewMesh();
		if (Case.bHeadHasMesh)
		{
			Cast<ABridgeSegment>(Head)->Mesh->SetStaticMesh(Sentinel);
		}

		// Seeded only after the world and its meshes are set up, so the step starts at Draws[0]
		// even if the setup used the generator.
		FMath::RandInit(Seed);
		CaseBridge.ChangeBridgeMesh();
		// The first draw after the step shows how many it took. After a Normal step it must equal
		// Draws[2], so a draw too many or too few is caught even when the mesh happens to be
		// right.
		const int32 NextDraw = FMath::Rand();

		ASSERT_EQ(CaseBridge.StaticMeshes[0].Get(), Head);
		EXPECT_EQ(NextDraw, Draws[Case.NumDraws]);
		if (!Case.bHeadHasMesh)
		{
			continue;
		}
		UStaticMesh* Expected = nullptr;
		switch (Case.Pick)
		{
		case EPick::UniformFromSecond:
			// Uses the second draw, Draws[1]; picking with the first would give a plausible mesh
			// but the wrong one.
			Expected = (*List)[BridgeBiomeRules::UniformMeshIndex(Draws[1], List->Num())];
			break;
		case EPick::CityFromFirst:
			Expected = (*List)[BridgeBiomeRules::CityMeshIndex(Draws[0])];
			break;
		// Expected stays null: without a biome the step clears the sentinel, unlike an empty list,
		// which keeps it.
		case EPick::NoMesh:
			break;
		case EPick::Unchanged:
			Expected = Sentinel;
			break;
		}
		EXPECT_EQ(FBridgeTestWorld::MeshOf(Head), Expected);
		EXPECT_EQ(FBridgeTestWorld::MeshScaleOf(Head), Unmirrored);
	}
}

// Each full rotation of a one-segment bridge with MaxLoops 1, or 0 from the editor, rolls: the
// roll's draw follows the step's own, and MaxLoops is drawn again only when the biome changes.
TEST_F(BridgeBiomeTest, RollFollowsTheStepsDrawsAndAppliesOnlyToAHeadThatCanShowIt)
{
	int32 NumStays = 0;
	int32 NumChanges = 0;
	for (int32 Seed = 1; Seed <= 12; ++Seed)
	{
		// Odd seeds start with 1 and even seeds with 0. Both must roll on the very first call,
		// since one segment completes a rotation with every wrap-around.
		const int32 InitialMaxLoops = Seed % 2;
		for (const EBridgeType Before :
			{EBridgeType::Normal, EBridgeType::Plank, EBridgeType::City, EBridgeType::City_OneWay, EBridgeType::None})
		{
			for (const bool bHeadHasMesh : {true, false})
			{
				SCOPED_TRACE(testing::Message() << "seed " << Seed << ", biome " << static_cast<int32>(Before)
												<< (bHeadHasMesh ? "" : ", bare head"));
				FBridgeTestWorld CaseWorld;
				ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
				DressBridge(CaseBridge, CaseWorld);
				UBridgeBiomeListener* CaseListener = NewObject<UBridgeBiomeListener>(&CaseWorld.GetWorld());
				CaseListener->Listen(CaseBridge);
				CaseBridge.BridgeType = Before;
				CaseBridge.MaxLoops = InitialMaxLoops;
				const FVector FarEnd(0.0, -2400.0, 0.0);
				AActor* Head = bHeadHasMesh ? CaseWorld.SpawnSegment(FarEnd) : CaseWorld.SpawnBareSegment(FarEnd);
				// With a single segment the front that goes to the tail is also the new head, so
				// the step, the roll and the border all act on Head.
				CaseBridge.StaticMeshes = {Head};

				// The step's draws come first, then the roll's, then the one for MaxLoops, hence
				// the two extra below. With a meshed head on Normal the roll uses Draws[2] and
				// MaxLoops Draws[3]; with a bare head they use Draws[0] and Draws[1].
				const int32 NumStepDraws =
					!bHeadHasMesh ? 0 : (Before == EBridgeType::Normal || Before == EBridgeType::Plank ? 2 : 1);
				const TArray<int32> Draws = DrawsFrom(Seed, NumStepDraws + 2);
				const EBridgeType Rolled = BridgeBiomeRules::RollBiome(Draws[NumStepDraws]);

				FMath::RandInit(Seed);
				CaseBridge.ChangeBridgeMesh();

				EXPECT_EQ(CaseBridge.LoopIndex, 0);
				EXPECT_EQ(CaseBridge.LoopCount, 0);
				EXPECT_TRUE(CaseListener->SpawnNotices.IsEmpty());
				EXPECT_TRUE(CaseListener->BiomeNotices.IsEmpty());
				// Staying in the biome uses up the roll's draw but changes no state: MaxLoops
				// keeps its starting value, even 0, and no border mesh is placed. None cannot come
				// through here, as it is not rolled.
				if (Rolled == Before)
				{
					++NumStays;
					EXPECT_EQ(CaseBridge.NewBridgeType, Before);
					EXPECT_EQ(CaseBridge.BridgeType, Before);
					EXPECT_EQ(CaseBridge.MaxLoops, InitialMaxLoops);
					EXPECT_FALSE(CaseBridge.bChangeBiome);
					if (bHeadHasMesh)
					{
						EXPECT_FALSE(IsTransitionMesh(CaseBridge, FBridgeTestWorld::MeshOf(Head)));
						EXPECT_EQ(FBridgeTestWorld::MeshScaleOf(Head), Unmirrored);
					}
					continue;
				}
				++NumChanges;
				const FBridgeTransition Transition = BridgeBiomeRules::TransitionFor(Before, Rolled);
				EXPECT_EQ(CaseBridge.NewBridgeType, Transition.Biome);
				EXPECT_EQ(CaseBridge.MaxLoops, BridgeBiomeRules::MaxLoopsFromDraw(Draws[NumStepDraws + 1]));
				// A bare head cannot show the border, so the bridge keeps its old biome and
				// nothing is left to announce. NewBridgeType and MaxLoops are updated all the
				// same.
				EXPECT_EQ(CaseBridge.BridgeType, bHeadHasMesh ? Transition.Biome : Before);
				EXPECT_EQ(CaseBridge.bChangeBiome, bHeadHasMesh);
				if (bHeadHasMesh)
				{
					EXPECT_EQ(FBridgeTestWorld::MeshOf(Head), TransitionMeshOf(CaseBridge, Transition.Mesh));
					EXPECT_EQ(FBridgeTestWorld::MeshScaleOf(Head), Transition.Scale);
				}
			}
		}
	}
	// The seeds give both kinds of roll, so neither branch above went unchecked.
	EXPECT_GT(NumStays, 0);
	// Together with the check above, keeps the test from passing with one of the two branches left
	// out for every seed.
	EXPECT_GT(NumChanges, 0);
}

// A long seeded run of the standard bridge, one wrap-around per call: every change is announced to
// the spawner three wrap-arounds after its roll and to the player and the music five after.
TEST_F(BridgeBiomeTest, CourseOfChangesAnnouncesEachToTheSpawnerThenToThePlayerAndTheMusic)
{
	const int32 Count = FBridgeTestWorld::StandardSegmentCount;
	TestWorld.LaySegmentsAtFarEnd(Count);
	FMath::RandInit(2024);

	int32 NumChanges = 0;
	int32 NumStays = 0;
	int32 RotationsSinceRoll = 0;
	// Counts the calls since the last change whose notices are still to come; -1 means that
	// nothing is awaited.
	int32 WrapAroundsSinceChange = -1;
	EBridgeType Announced = EBridgeType::None;
	for (int32 Call = 1; Call <= Count * 120; ++Call)
	{
		SCOPED_TRACE(Call);
		const EBridgeType BiomeBefore = Bridge.BridgeType;
		const int32 MaxLoopsBefore = Bridge.MaxLoops;
		const bool bChangeBefore = Bridge.bChangeBiome;
		// Index 1 holds the segment that will be the head after the call. It is taken beforehand
		// so that its scale can be compared before and after.
		const AActor* Head = Bridge.StaticMeshes[1];
		const FVector ScaleBefore = FBridgeTestWorld::MeshScaleOf(Head);
		const int32 SpawnNoticesBefore = Listener->SpawnNotices.Num();
		const int32 BiomeNoticesBefore = Listener->BiomeNotices.Num();

		Bridge.ChangeBridgeMesh();
		ASSERT_EQ(Bridge.StaticMeshes[0].Get(), Head);

		// Advanced before the checks, and set to 0 on the call that rolls. A change on call 20 is
		// therefore due at the spawner on call 23 and at the player and the music on call 25.
		if (WrapAroundsSinceChange >= 0)
		{
			++WrapAroundsSinceChange;
		}
		const bool bSpawnNoticeDue = WrapAroundsSinceChange == 3;
		const bool bBiomeNoticeDue = WrapAroundsSinceChange == 5;
		// Comparing counts on every call catches notices that come early, late or twice, not only
		// those that are missing.
		ASSERT_EQ(Listener->SpawnNotices.Num(), SpawnNoticesBefore + (bSpawnNoticeDue ? 1 : 0));
		ASSERT_EQ(Listener->BiomeNotices.Num(), BiomeNoticesBefore + (bBiomeNoticeDue ? 1 : 0));
		if (bSpawnNoticeDue)
		{
			EXPECT_EQ(Listener->SpawnNotices.Last(), Announced);
		}
		if (bBiomeNoticeDue)
		{
			EXPECT_EQ(Listener->BiomeNotices.Last(), Announced);
			// The second notice completes the change, so the flag must be down from here until
			// another roll changes the biome.
			EXPECT_FALSE(Bridge.bChangeBiome);
			WrapAroundsSinceChange = -1;
		}

		const bool bRotation = Bridge.LoopIndex == 0;
		// LoopIndex returns to 0 after every full rotation, but LoopCount does so only when the
		// rotation also brought a roll.
		const bool bRoll = bRotation && Bridge.LoopCount == 0;
		EXPECT_EQ(Bridge.LoopIndex, Call % Count);
		RotationsSinceRoll += bRotation ? 1 : 0;
		if (!bRoll)
		{
			EXPECT_EQ(Bridge.BridgeType, BiomeBefore);
			EXPECT_EQ(Bridge.MaxLoops, MaxLoopsBefore);
			// Per-step meshes leave the scale alone, a mirrored border included.
			EXPECT_EQ(FBridgeTestWorld::MeshScaleOf(Head), ScaleBefore);
			continue;
		}
		// Compared with the value from before the call, because a roll that changes the biome has
		// already drawn a new MaxLoops.
		EXPECT_EQ(RotationsSinceRoll, MaxLoopsBefore);
		RotationsSinceRoll = 0;
		// An unchanged biome can only mean that the same one was rolled: no corrected transition
		// leads back to where it started.
		if (Bridge.BridgeType == BiomeBefore)
		{
			++NumStays;
			EXPECT_EQ(Bridge.NewBridgeType, BiomeBefore);
			EXPECT_EQ(Bridge.MaxLoops, MaxLoopsBefore);
			// A stay neither starts nor cancels an announcement, so the flag is compared with its
			// earlier value and not with false.
			EXPECT_EQ(Bridge.bChangeBiome, bChangeBefore);
			EXPECT_EQ(FBridgeTestWorld::MeshScaleOf(Head), ScaleBefore);
			continue;
		}
		++NumChanges;
		const FBridgeTransition Transition = TransitionBetween(BiomeBefore, Bridge.BridgeType);
		EXPECT_EQ(Bridge.NewBridgeType, Bridge.BridgeType);
		EXPECT_EQ(FBridgeTestWorld::MeshOf(Head), TransitionMeshOf(Bridge, Transition.Mesh));
		EXPECT_EQ(FBridgeTestWorld::MeshScaleOf(Head), Transition.Scale);
		EXPECT_TRUE(Bridge.bChangeBiome);
		EXPECT_GE(Bridge.MaxLoops, 1);
		EXPECT_LE(Bridge.MaxLoops, 3);
		Announced = Bridge.BridgeType;
		WrapAroundsSinceChange = 0;
	}
	// Guards against a run with hardly any changes, in which the notice checks above would have
	// little to look at.
	EXPECT_GE(NumChanges, 10);
	EXPECT_GT(NumStays, 0);
}

TEST_F(BridgeBiomeTest, FirstRollOfTheStandardBridgeComesAtTheEndOfThe70thSegmentStep)
{
	// Starts at the standard front position and lets the world move the segments, so the steps
	// come from the bridge's own movement and not from direct calls.
	TestWorld.LaySegments(FBridgeTestWorld::StandardSegmentCount, FBridgeTestWorld::StandardFrontY);
	FMath::RandInit(3);
	Bridge.CustomBeginPlay();

	for (int32 Step = 1; Step <= 70; ++Step)
	{
		SCOPED_TRACE(Step);
		ASSERT_TRUE(TestWorld.RunUntilFrontChanges(Bridge.StaticMeshes));
		EXPECT_EQ(Bridge.LoopIndex, Step % FBridgeTestWorld::StandardSegmentCount);
		if (Step < 70)
		{
			// NewBridgeType stays None until the first roll, which makes it the sign that none has
			// happened yet. Staying in the same biome would set it too.
			EXPECT_EQ(Bridge.NewBridgeType, EBridgeType::None);
		}
	}
	EXPECT_NE(Bridge.NewBridgeType, EBridgeType::None);
	EXPECT_EQ(Bridge.LoopCount, 0);
}

TEST_F(BridgeBiomeTest, FewerThanFiveSegmentsNeverSendTheBiomeNotice)
{
	struct FCase
	{
		int32 NumSegments;
		int32 NumSpawnNotices;
		int32 NumBiomeNotices;
		bool bStillPending;
	};
	// Ten full rotations with a change pending from the editor and no roll.
	const FCase Cases[] = {
		{1, 0, 0, true},
		{2, 0, 0, true},
		{3, 10, 0, true},
		{4, 10, 0, true},
		{5, 1, 1, false},
	};
	// The notices go by the place within a rotation: the third wrap-around informs the spawner,
	// the fifth the player and the music, and the fifth also clears the pending flag. Two segments
	// never get to the third. Three or four reach it in each of the ten rotations, hence ten
	// notices with the change still pending. Five reach both in the first rotation, so one of each
	// is sent and the rest stay silent.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.NumSegments);
		FBridgeTestWorld CaseWorld;
		ABridgeProbe& CaseBridge = CaseWorld.GetBridge();
		DressBridge(CaseBridge, CaseWorld);
		UBridgeBiomeListener* CaseListener = NewObject<UBridgeBiomeListener>(&CaseWorld.GetWorld());
		CaseListener->Listen(CaseBridge);
		CaseWorld.LaySegmentsAtFarEnd(Case.NumSegments);
		CaseBridge.bChangeBiome = true;
		CaseBridge.MaxLoops = NeverRoll;

		for (int32 Call = 0; Call < Case.NumSegments * 10; ++Call)
		{
			CaseBridge.ChangeBridgeMesh();
		}

		// No biome is set in this test, so the notices carry the one the bridge starts with,
		// Normal.
		EXPECT_EQ(CaseListener->SpawnNotices, Repeated(EBridgeType::Normal, Case.NumSpawnNotices));
		EXPECT_EQ(CaseListener->BiomeNotices, Repeated(EBridgeType::Normal, Case.NumBiomeNotices));
		EXPECT_EQ(CaseBridge.bChangeBiome, Case.bStillPending);
	}
}

TEST_F(BridgeBiomeTest, ShortBiomeListsAndMissingBorderMeshesLeaveSegmentsWithoutReadingPastThem)
{
	Bridge.MeshNormalRef.Empty();
	Bridge.MeshPlankRef.Empty();
	// One entry fewer than the three that the city pick can ask for, so draws that choose index 2
	// find nothing there. City_OneWay below keeps only index 0.
	Bridge.MeshCityRef.SetNum(2);
	Bridge.MeshCityOneWayRef.SetNum(1);
	Bridge.MeshPlankNormalStartRef = nullptr;
	Bridge.MeshNormalCityStartRef = nullptr;
	Bridge.MeshCityCityOneWayStartRef = nullptr;
	Bridge.MeshCityPlankStartRef = nullptr;
	// With one segment this rolls on the first call. Later rolls follow after at most three calls,
	// so the 3000 calls contain about 1000 rolls or more.
	Bridge.MaxLoops = 1;
	TestWorld.LaySegmentsAtFarEnd(1);
	const AActor* Head = Bridge.StaticMeshes[0];
	// Built after the lists are cut, so the removed meshes do not count as allowed. Null is in the
	// set because the unset border meshes may leave the head empty.
	const std::set<const UStaticMesh*> ListMeshes = {nullptr, Bridge.MeshCityRef[0], Bridge.MeshCityRef[1], Bridge.MeshCityOneWayRef[0]};
	FMath::RandInit(9);

	std::set<EBridgeType> Visited;
	for (int32 Call = 0; Call < 3000; ++Call)
	{
		const UStaticMesh* Before = FBridgeTestWorld::MeshOf(Head);
		Bridge.ChangeBridgeMesh();
		const UStaticMesh* After = FBridgeTestWorld::MeshOf(Head);
		// The mesh must either stay as it was or be one that is still allowed; anything else would
		// come from outside the shortened lists.
		EXPECT_TRUE(After == Before || ListMeshes.contains(After)) << Call;
		Visited.insert(Bridge.BridgeType);
	}
	// All four biomes must have been active, so each shortened or empty list was really used.
	EXPECT_EQ(Visited.size(), 4u);
}
}
