/*
 * Follows the pooled members, the enemies, walls and hearts that step along the bridge toward the
 * player, from construction to parking. A beat, or for a wall a direct call of MoveOnRhythm, sets
 * a target one step ahead and starts a timer; each timer call on an active member moves it, deals
 * with a player in front of it and handles its arrival. Parking takes a member off the bridge
 * without destroying it, and the step under way survives that, which several tests pin down.
 * Frames are stepped by hand at a fixed length, so places and call counts can be compared exactly.
 */
#include "Fixtures/BridgeSegment.h"
#include "Fixtures/GameManagerTestListener.h"
#include "Fixtures/PooledMemberProbe.h"
#include "Fixtures/PooledTestPawn.h"
#include "Fixtures/PooledTestPlayer.h"
#include "Fixtures/PooledTestWorld.h"

#include "EngineTestHelpers.h"
#include "ReflectedInterfaceChecks.h"

#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Gameplay/AIBase.h"
#include "Gameplay/GameManager.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Where DeathEnemy puts a member, far below the bridge.
const FVector Parked(0.0, 0.0, -3000.0);
// At the default speed and the tests' frame length, one step-timer call moves this far.
constexpr double MovePerCall = 500.0 * FPooledTestWorld::FrameSeconds;
// Calls to cover one step of 100: twelve short moves and the landing.
constexpr int32 CallsPerStep = 13;
// More than enough frames for any step of the tests.
constexpr int32 MaxFramesPerStep = 40;

const TCHAR* KindName(EEnemyType Kind)
{
	switch (Kind)
	{
	case EEnemyType::Enemy:
		return TEXT("Enemy");
	case EEnemyType::Wall:
		return TEXT("Wall");
	case EEnemyType::Heart:
		return TEXT("Heart");
	}
	// Reached only by a value outside the three kinds.
	return TEXT("?");
}

// Step-timer calls that a member moving along +Y from Y = 0 has made to stand at Y: CallsPerStep
// for each whole step, plus the short moves of the step under way.
int32 CallsToStandAt(double Y)
{
	// At Y = 100 one whole step gives 13 calls and nothing more. Three short moves further on it
	// is 13 + 3 = 16.
	const double WholeSteps = std::floor(Y / 100.0);
	const double IntoStep = Y - WholeSteps * 100.0;
	// Rounding up lets a sum of moves that falls a hair short of a whole count still read as that
	// count.
	return static_cast<int32>(WholeSteps) * CallsPerStep + static_cast<int32>(std::ceil(IntoStep / MovePerCall));
}

class PooledMemberTest : public testing::Test
{
protected:
	// SpawnMember leaves the member parked, and a parked member ignores beats, so it has to be
	// activated afterwards. Without a game manager at begin play it is not bound to the beat at
	// all.
	APooledMemberProbe* SpawnActive(EEnemyType Kind, const FVector& Location = FVector::ZeroVector, bool bWithGameManager = true)
	{
		APooledMemberProbe* Member = TestWorld.SpawnMember(Kind, Location, bWithGameManager);
		Member->SetReallySpawn(true);
		return Member;
	}

	// Starts a step the way each kind's own driver does: the beat for enemies and hearts, the
	// activation's MoveOnRhythm for walls.
	void StartStep(APooledMemberProbe& Member) const
	{
		if (Member.GetEnemyActionType() == EEnemyType::Wall)
		{
			Member.MoveOnRhythm();
		}
		else
		{
			TestWorld.Beat();
		}
	}

	static bool TimerRuns(const APooledMemberProbe& Member)
	{
		// Asks the timer manager whether the timer still exists, since a handle that was set once
		// says nothing about that by itself.
		return Member.ActorTimerManagerAccessor().TimerExists(Member.MoveTimerHandle);
	}

	UGameManagerTestListener* ListenToManager() const
	{
		UGameManagerTestListener* Listener = NewObject<UGameManagerTestListener>(&TestWorld.GetWorld());
		Listener->Listen(Manager);
		return Listener;
	}

	// Stays ahead of Manager, which is initialised from it.
	FPooledTestWorld TestWorld;
	AGameManager& Manager = TestWorld.GetManager();
};

TEST_F(PooledMemberTest, ConstructorBuildsTheBodyAndTheDefaults)
{
	// Spawned directly and not through SpawnMember, so that what is read below comes from the
	// constructor and not from the fixture's settings.
	const APooledMemberProbe* Member = TestWorld.GetWorld().SpawnActor<APooledMemberProbe>();
	ASSERT_NE(Member, nullptr);

	// Movement comes from a timer that runs only for a step, so the actor itself does not need to
	// tick.
	EXPECT_FALSE(Member->PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(Member->IsActorTickEnabled());
	ASSERT_EQ(Member->GetComponents().Num(), 3);
	EXPECT_EQ(Member->GetComponents()[0], Member->SceneComponent.Get());
	EXPECT_EQ(Member->GetComponents()[1], Member->MeshComponent.Get());
	EXPECT_EQ(Member->GetComponents()[2], Member->StaticMeshComponent.Get());
	EXPECT_EQ(Member->SceneComponent->GetFName(), FName("SceneComponent"));
	EXPECT_EQ(Member->MeshComponent->GetFName(), FName("MeshComponent"));
	EXPECT_EQ(Member->StaticMeshComponent->GetFName(), FName("StaticMeshComponent"));
	EXPECT_EQ(Member->SceneComponent->GetClass(), USceneComponent::StaticClass());
	EXPECT_EQ(Member->GetRootComponent(), Member->SceneComponent.Get());
	EXPECT_EQ(Member->MeshComponent->GetAttachParent(), Member->SceneComponent.Get());
	EXPECT_EQ(Member->StaticMeshComponent->GetAttachParent(), Member->SceneComponent.Get());
	// Meshes and collision are content's.
	EXPECT_EQ(Member->MeshComponent->GetSkeletalMeshAsset(), nullptr);
	EXPECT_EQ(Member->StaticMeshComponent->GetStaticMesh(), nullptr);

	// The default step leads along -X. The members of the other tests move along +Y, so the
	// direction is a setting and must not be assumed in code that handles steps.
	EXPECT_EQ(Member->DistanceMove, FVector(-100.0, 0.0, 0.0));
	EXPECT_EQ(Member->Speed, 500.f);
	EXPECT_EQ(Member->EnemyType, EMaskType::None);
	EXPECT_EQ(Member->EnemyTypeAction, EEnemyType::Enemy);
	EXPECT_EQ(Member->ScoreValue, 100.f);
	EXPECT_EQ(Member->PerfectScoreValue, 200.f);
	EXPECT_EQ(Member->MissedScoreValue, -150.f);
	EXPECT_EQ(Member->GameManagerRef, nullptr);
	EXPECT_FALSE(Member->bIsReallySpawn);
	EXPECT_EQ(Member->SoundHitPlayer, nullptr);
	EXPECT_EQ(Member->NiagaraHitPlayer, nullptr);
	EXPECT_EQ(Member->ParticleHitPlayer, nullptr);
	EXPECT_TRUE(Member->SoundDeath.IsEmpty());
	EXPECT_EQ(Member->NiagaraDeath, nullptr);
	EXPECT_EQ(Member->ParticleDeath, nullptr);
	EXPECT_TRUE(Member->AnimHitMontages.IsEmpty());
	EXPECT_TRUE(Member->AnimMoveMontages.IsEmpty());
	EXPECT_FALSE(Member->MoveTimerHandle.IsValid());
}

// What content sees of a pooled actor: its properties in declaration order, its functions.
TEST_F(PooledMemberTest, ReflectsItsInterfaceForContent)
{
	// Flag sets shared by the rows; a row adds only what sets its property apart, such as the
	// read-only access that content has to Speed.
	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags Component = Editable | CPF_InstancedReference | CPF_ExportObject;
	constexpr EPropertyFlags OnSpawn = Editable | CPF_ExposeOnSpawn;
	const FExpectedProperty Properties[] = {
		{"SceneComponent", "TObjectPtr<USceneComponent>", Component | CPF_EditConst | CPF_BlueprintReadOnly},
		{"MeshComponent", "TObjectPtr<USkeletalMeshComponent>", Component},
		{"StaticMeshComponent", "TObjectPtr<UStaticMeshComponent>", Component},
		{"DistanceMove", "FVector", Editable},
		{"Speed", "float", Editable | CPF_BlueprintReadOnly},
		{"EnemyType", "EMaskType", OnSpawn},
		{"EnemyTypeAction", "EEnemyType", OnSpawn},
		{"ScoreValue", "float", Editable},
		{"PerfectScoreValue", "float", Editable},
		{"MissedScoreValue", "float", Editable},
		{"GameManagerRef", "TObjectPtr<AGameManager>", OnSpawn},
		{"bIsReallySpawn", "bool", Editable},
		{"SoundHitPlayer", "TObjectPtr<USoundBase>", Editable},
		{"NiagaraHitPlayer", "TObjectPtr<UNiagaraSystem>", Editable},
		{"ParticleHitPlayer", "TObjectPtr<UParticleSystem>", Editable},
		{"SoundDeath", "TArray<TObjectPtr<USoundBase>>", Editable},
		{"NiagaraDeath", "TObjectPtr<UNiagaraSystem>", Editable},
		{"ParticleDeath", "TObjectPtr<UParticleSystem>", Editable},
		{"AnimHitMontages", "TArray<TObjectPtr<UAnimMontage>>", Editable},
		{"AnimMoveMontages", "TArray<TObjectPtr<UAnimMontage>>", Editable},
	};
	const UClass* Class = AAIBase::StaticClass();
	// Content refers to a native class by this path, made of the module and the class name without
	// its prefix. Renaming either breaks saved assets unless a redirect is added.
	EXPECT_EQ(Class, FindObject<UClass>(TEXT("/Script/Pellmar.AIBase")));
	EXPECT_EQ(Class->GetSuperClass(), APawn::StaticClass());
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config));
	EXPECT_EQ(Class->GetConfigName(), FName("Game"));
	EXPECT_TRUE(ClassImplementsInterface(Class, UInterfaceInteractionPlayerEnemy::StaticClass()));
	// A property that is added, removed, moved or given other flags fails here, which makes each
	// change to what content sees a deliberate one.
	ExpectOwnProperties(Class, Properties, EPropertyAccess::Protected);

	constexpr EFunctionFlags Callable = FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
	constexpr EFunctionFlags Plain = Callable | FUNC_Final;
	constexpr EFunctionFlags Pure = Plain | FUNC_BlueprintPure | FUNC_Const;
	// An event with a native body: content may override it, and the C++ version runs otherwise.
	// The functions marked final cannot be overridden.
	constexpr EFunctionFlags Event = Callable | FUNC_Event | FUNC_BlueprintEvent;
	// The number counts the parameters with the return value among them: GetReallySpawn has 1 for
	// its result alone, and TakeDamage has 5, four arguments and the damage returned.
	const FExpectedFunction Functions[] = {
		{"DeathEnemy", Plain, 0},
		{"GetEnemyActionType", Pure, 1},
		{"GetReallySpawn", Pure, 1},
		{"IsHitByPlayer", Callable, 1},
		{"MoveOnRhythm", Callable, 0},
		{"OnRhythmAction", Plain, 1},
		{"PlayAnim", Event, 1},
		{"SetEnemyActionType", Plain, 1},
		{"SetMaskType", Event, 1},
		{"SetReallySpawn", Plain, 1},
		{"SpawnKillSoundFX", Event, 0},
		{"SpawnNiagaraFX", Event, 1},
		{"SpawnParticleFX", Event, 1},
		{"TakeDamage", Callable | FUNC_HasOutParms, 5},
	};
	ExpectOwnFunctions(Class, Functions);
	// The next line goes through this pointer, so the test has to stop here if the function is not
	// found.
	ASSERT_NE(Class->FindOwnFunction("TakeDamage"), nullptr);
	EXPECT_EQ(Class->FindOwnFunction("TakeDamage")->GetOwnProperties()[1]->GetStructName(), FName("DamageEvent"));
	// The timer's function, the step's target and the handle are internals that content can
	// neither call nor read.
	EXPECT_EQ(Class->FindFunctionByName("TickMoveOnRhythm"), nullptr);
	EXPECT_EQ(Class->FindPropertyByName("TargetLocation"), nullptr);
	EXPECT_EQ(Class->FindPropertyByName("MoveTimerHandle"), nullptr);
}

TEST_F(PooledMemberTest, ColourIsSetThroughTheEventAndAnsweredThroughTheInterface)
{
	APooledMemberProbe* Native = TestWorld.GetWorld().SpawnActor<APooledMemberProbe>();
	Native->SetMaskType(EMaskType::Pink);
	EXPECT_EQ(Native->EnemyType, EMaskType::Pink);
	EXPECT_EQ(IInterfaceInteractionPlayerEnemy::Execute_GetEnemyType(Native), EMaskType::Pink);

	APooledMemberProbe* Content = TestWorld.SpawnMember(EEnemyType::Enemy, FVector::ZeroVector);
	Content->SetMaskType(EMaskType::Yellow);
	// The event is logged with the number of the colour, 1 for Yellow, and the colour is still
	// stored, as the answer through the interface shows.
	EXPECT_EQ(Content->EventLog, TArray<FString>({"SetMaskType 1"}));
	EXPECT_EQ(IInterfaceInteractionPlayerEnemy::Execute_GetEnemyType(Content), EMaskType::Yellow);
}

TEST_F(PooledMemberTest, BeginPlayBindsEnemiesAndHeartsWithAGameManagerToTheBeat)
{
	struct FCase
	{
		EEnemyType Kind;
		bool bWithGameManager;
		bool bBound;
	};
	const FCase Cases[] = {
		{EEnemyType::Enemy, true, true},
		{EEnemyType::Heart, true, true},
		{EEnemyType::Wall, true, false},
		{EEnemyType::Enemy, false, false},
		{EEnemyType::Heart, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << KindName(Case.Kind) << (Case.bWithGameManager ? " with" : " without") << " manager");
		// The rows share one world and earlier members stay bound, so the count is compared with
		// the one before the spawn.
		const int32 BindingsBefore = Manager.OnHeartBeat.NumBindings();
		const APooledMemberProbe* Member = TestWorld.SpawnMember(Case.Kind, FVector::ZeroVector, Case.bWithGameManager);
		EXPECT_EQ(Manager.OnHeartBeat.Contains(Member, "OnRhythmAction"), Case.bBound);
		EXPECT_EQ(Manager.OnHeartBeat.NumBindings(), BindingsBefore + (Case.bBound ? 1 : 0));
	}
}

TEST_F(PooledMemberTest, MemberThatBeganPlayWithoutAGameManagerNeverStepsOnBeats)
{
	APooledMemberProbe* Member = SpawnActive(EEnemyType::Enemy, FVector::ZeroVector, false);
	// Too late: the binding is made at begin play and is not made up for when the reference
	// arrives afterwards.
	Member->GameManagerRef = &Manager;
	TestWorld.Beat();
	TestWorld.StepFrames(MaxFramesPerStep);
	EXPECT_EQ(Member->GetActorLocation(), FVector::ZeroVector);
	EXPECT_TRUE(Member->EventLog.IsEmpty());
	EXPECT_FALSE(Member->MoveTimerHandle.IsValid());
}

TEST_F(PooledMemberTest, BeatStartsAStepOnlyForActiveEnemiesAndHearts)
{
	struct FCase
	{
		const char* What;
		EEnemyType Kind;
		bool bActive;
		bool bSteps;
		TArray<FString> Log;
	};
	const FCase Cases[] = {
		{"active enemy", EEnemyType::Enemy, true, true, {"PlayAnim step"}},
		{"active heart", EEnemyType::Heart, true, true, {}},
		{"parked enemy", EEnemyType::Enemy, false, false, {}},
		{"parked heart", EEnemyType::Heart, false, false, {}},
		{"active wall", EEnemyType::Wall, true, false, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const FVector Start(0.0, 300.0, 0.0);
		APooledMemberProbe* Member = TestWorld.SpawnMember(Case.Kind, Start);
		// Members are bound at begin play and not on activation, so a parked one still gets each
		// beat. It is the handler that has to check this flag.
		Member->SetReallySpawn(Case.bActive);
		// The wall is not bound to the beat, so its handler is called directly.
		Member->OnRhythmAction(0.f);
		EXPECT_EQ(Member->EventLog, Case.Log);
		EXPECT_EQ(TimerRuns(*Member), Case.bSteps);
		if (Case.bSteps)
		{
			// The target is fixed once, when the step starts, from where the member stands at that
			// moment.
			EXPECT_EQ(Member->TargetLocation, Start + FPooledTestWorld::StepAlongY);
		}
	}
}

TEST_F(PooledMemberTest, StepMovesBySpeedTimesTheFrameDeltaAndEndsExactlyOnItsTarget)
{
	APooledMemberProbe* Member = SpawnActive(EEnemyType::Enemy);
	TestWorld.Beat();
	EXPECT_TRUE(TimerRuns(*Member));
	EXPECT_EQ(Member->GetActorLocation(), FVector::ZeroVector) << "the first call comes one rate after the beat";

	double LastY = 0.0;
	int32 Frames = 0;
	// The frame limit makes a member that never arrives fail the checks below; without it the loop
	// would not end.
	while (Member->GetActorLocation().Y < 100.0 && Frames++ < MaxFramesPerStep)
	{
		TestWorld.StepFrames(1);
		const double Y = Member->GetActorLocation().Y;
		SCOPED_TRACE(testing::Message() << "Y " << Y);
		// One or two calls per frame, each the frame's delta times the speed, until the landing.
		const double Moves = (Y - LastY) / MovePerCall;
		// The landing is left out, because the last move is cut to whatever remains up to the
		// target and need not be a full one.
		if (Y < 100.0)
		{
			EXPECT_TRUE(Moves == 1.0 || Moves == 2.0);
		}
		EXPECT_EQ(Member->GetActorLocation().X, 0.0);
		LastY = Y;
	}
	EXPECT_EQ(Member->GetActorLocation(), FVector(0.0, 100.0, 0.0));
	// The handle is cleared as well as the timer, so a valid handle means that a step is under
	// way.
	EXPECT_FALSE(Member->MoveTimerHandle.IsValid());
	EXPECT_FALSE(TimerRuns(*Member));

	// It waits there for the next beat.
	TestWorld.StepFrames(MaxFramesPerStep);
	EXPECT_EQ(Member->GetActorLocation(), FVector(0.0, 100.0, 0.0));
	EXPECT_EQ(Member->EventLog, TArray<FString>({"PlayAnim step"}));
}

// The music's beat arrives in the audio phase of a frame: the step's first call comes one rate
// after that frame's time, so not in the frame of the beat but in the next.
TEST_F(PooledMemberTest, StepOnABeatFromTheMusicFirstMovesInTheFollowingFrame)
{
	APooledMemberProbe* Member = SpawnActive(EEnemyType::Enemy);
	TestWorld.StepFrames(5);
	// The frame step runs in each frame, but only one beat is wanted.
	bool bBeatDue = true;
	TestWorld.GetWorld().AddFrameStep(EWorldFramePhase::Audio, Member,
		[this, &bBeatDue](float)
		{
			if (bBeatDue)
			{
				bBeatDue = false;
				TestWorld.Beat();
			}
		});
	TestWorld.StepFrames(1);
	EXPECT_TRUE(TimerRuns(*Member));
	// The timer was set in this frame's audio phase, so its first call is not yet due.
	EXPECT_EQ(Member->GetActorLocation(), FVector::ZeroVector);
	TestWorld.StepFrames(1);
	EXPECT_EQ(Member->GetActorLocation(), FVector(0.0, MovePerCall, 0.0));
}

TEST_F(PooledMemberTest, ArrivalStopsAnEnemyAndStartsAWallsNextStepInTheSameCall)
{
	for (const EEnemyType Kind : {EEnemyType::Enemy, EEnemyType::Wall})
	{
		SCOPED_TRACE(KindName(Kind));
		const FVector Here(0.0, 200.0, 0.0);
		APooledMemberProbe* Member = SpawnActive(Kind, Here);
		// Standing on its target already, the member arrives in the very next call without having
		// to travel.
		Member->TargetLocation = Here;
		Member->TickMoveOnRhythm();
		EXPECT_EQ(Member->GetActorLocation(), Here);
		if (Kind == EEnemyType::Wall)
		{
			// The wall has not moved yet, but its target is one step further on and its timer
			// runs: walls need no beat between steps, which is why they are not bound to it.
			EXPECT_EQ(Member->TargetLocation, Here + FPooledTestWorld::StepAlongY);
			EXPECT_TRUE(TimerRuns(*Member));
		}
		else
		{
			EXPECT_EQ(Member->TargetLocation, Here);
			EXPECT_FALSE(Member->MoveTimerHandle.IsValid());
		}
		EXPECT_TRUE(Member->GetReallySpawn());
	}
}

TEST_F(PooledMemberTest, ComboBreaksOnlyForAnEnemyEndingAStepAtExactlyY100)
{
	struct FCase
	{
		EEnemyType Kind;
		double StartY;
		bool bWithGameManager;
		int32 Resets;
	};
	// The end of the step has to be exactly Y = 100. From 0 it is, and the multiplier is reset
	// once; from 0.5 the step ends at 100.5 and from -100 at 0, and neither counts.
	const FCase Cases[] = {
		{EEnemyType::Enemy, 0.0, true, 1},
		{EEnemyType::Enemy, 0.5, true, 0},
		{EEnemyType::Enemy, -100.0, true, 0},
		{EEnemyType::Wall, 0.0, true, 0},
		{EEnemyType::Heart, 0.0, true, 0},
		// Bound to the beat at begin play, but without a manager by the time it gets there.
		{EEnemyType::Enemy, 0.0, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << KindName(Case.Kind) << " from " << Case.StartY);
		FPooledTestWorld CaseWorld;
		UGameManagerTestListener* Listener = NewObject<UGameManagerTestListener>(&CaseWorld.GetWorld());
		Listener->Listen(CaseWorld.GetManager());
		APooledMemberProbe* Member = CaseWorld.SpawnMember(Case.Kind, FVector(0.0, Case.StartY, 0.0));
		Member->SetReallySpawn(true);
		if (!Case.bWithGameManager)
		{
			// Cleared only now, after begin play, so the member is still bound and steps; the
			// arrival itself has to cope with the missing manager.
			Member->GameManagerRef = nullptr;
		}
		if (Case.Kind == EEnemyType::Wall)
		{
			Member->MoveOnRhythm();
		}
		else
		{
			CaseWorld.Beat();
		}
		const double EndY = Case.StartY + 100.0;
		ASSERT_TRUE(CaseWorld.StepFramesUntil([Member, EndY]() { return Member->GetActorLocation().Y >= EndY; }, MaxFramesPerStep));
		// More frames after the arrival, so that a late or repeated reset would be counted too. A
		// wall goes on through further steps in this time, and none of them may count either.
		CaseWorld.StepFrames(MaxFramesPerStep);
		EXPECT_EQ(Listener->Multiplicators.Num(), Case.Resets);
	}
}

TEST_F(PooledMemberTest, MembersParkOnArrivingAtTheEndOfTheBridge)
{
	struct FCase
	{
		EEnemyType Kind;
		double StartY;
		bool bParks;
	};
	// What decides is where the step ends: 899.9 leads to 999.9 and the member stays, 900 leads to
	// 1000 and it parks, and a step that ends beyond, at 1100, parks it as well.
	const FCase Cases[] = {
		{EEnemyType::Enemy, 899.9, false},
		{EEnemyType::Enemy, 900.0, true},
		{EEnemyType::Heart, 899.9, false},
		{EEnemyType::Heart, 900.0, true},
		{EEnemyType::Wall, 900.0, true},
		{EEnemyType::Enemy, 1000.0, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << KindName(Case.Kind) << " from " << Case.StartY);
		FPooledTestWorld CaseWorld;
		const FVector Start(0.0, Case.StartY, 0.0);
		const FVector Target = Start + FPooledTestWorld::StepAlongY;
		APooledMemberProbe* Member = CaseWorld.SpawnMember(Case.Kind, Start);
		Member->SetReallySpawn(true);
		if (Case.Kind == EEnemyType::Wall)
		{
			Member->MoveOnRhythm();
		}
		else
		{
			CaseWorld.Beat();
		}
		// Parking happens in the call that arrives, so a member that parks is never seen on its
		// target between frames. The wait therefore ends on either sign.
		ASSERT_TRUE(CaseWorld.StepFramesUntil(
			[Member, Target]() { return Member->GetActorLocation() == Target || !Member->GetReallySpawn(); }, MaxFramesPerStep));
		EXPECT_EQ(Member->GetReallySpawn(), !Case.bParks);
		EXPECT_EQ(Member->GetActorLocation(), Case.bParks ? Parked : Target);
		if (Case.Kind == EEnemyType::Wall)
		{
			// Its next step had started before it parked, and its timer runs on.
			EXPECT_EQ(Member->TargetLocation, Target + FPooledTestWorld::StepAlongY);
			EXPECT_TRUE(TimerRuns(*Member));
			CaseWorld.StepFrames(MaxFramesPerStep);
			// The timer's calls do nothing for a parked member; without that, the wall would
			// travel from here to its next target.
			EXPECT_EQ(Member->GetActorLocation(), Parked);
		}
	}
}

TEST_F(PooledMemberTest, HeartHealsThePlayerOnceAndParksInTheSameCall)
{
	// At Y = 40 the player is within the half step, 50 units, that the heart looks ahead, so the
	// first timer call already finds it.
	APooledTestPlayer* Player = TestWorld.SpawnPlayer(FVector(0.0, 40.0, 0.0));
	APooledMemberProbe* Heart = SpawnActive(EEnemyType::Heart);
	TestWorld.Beat();
	TestWorld.StepFrames(1);
	EXPECT_EQ(Player->LivesGiven, 1);
	EXPECT_EQ(Heart->GetActorLocation(), Parked);
	EXPECT_FALSE(Heart->GetReallySpawn());
	EXPECT_TRUE(Player->DamageTaken.IsEmpty());
	// Parked, its timer runs on and does nothing.
	EXPECT_TRUE(TimerRuns(*Heart));
	TestWorld.StepFrames(MaxFramesPerStep);
	EXPECT_EQ(Player->LivesGiven, 1);
	EXPECT_EQ(Heart->GetActorLocation(), Parked);
}

TEST_F(PooledMemberTest, HeartParksAlsoOnAPawnThatCannotBeHealed)
{
	const FTransform Where(FVector(0.0, 40.0, 0.0));
	APooledTestPawn* Pawn = TestWorld.GetWorld().SpawnActor<APooledTestPawn>(APooledTestPawn::StaticClass(), &Where);
	// Gives the pawn a body that the probe at height 50 can meet; its centre is at the same place
	// as the player's in the test before.
	Pawn->Capsule->SetCapsuleSize(34.f, 88.f);
	APooledMemberProbe* Heart = SpawnActive(EEnemyType::Heart);
	TestWorld.Beat();
	TestWorld.StepFrames(1);
	// Contact with a pawn is enough to use the heart up, whether or not that pawn can take the
	// life.
	EXPECT_EQ(Heart->GetActorLocation(), Parked);
	EXPECT_TRUE(Pawn->DamageTaken.IsEmpty());
}

TEST_F(PooledMemberTest, EnemiesAndWallsDamageThePlayerInEveryCallThatFindsItAndGoOn)
{
	for (const EEnemyType Kind : {EEnemyType::Enemy, EEnemyType::Wall})
	{
		SCOPED_TRACE(KindName(Kind));
		FPooledTestWorld CaseWorld;
		// Wide enough for the probe to find it over the frames below, up to Y = 450.
		APooledTestPlayer* Player = CaseWorld.SpawnPlayer(FVector(0.0, 150.0, 0.0), 300.f, 400.f);
		APooledMemberProbe* Member = CaseWorld.SpawnMember(Kind, FVector::ZeroVector);
		Member->SetReallySpawn(true);
		if (Kind == EEnemyType::Wall)
		{
			Member->MoveOnRhythm();
		}
		else
		{
			CaseWorld.Beat();
		}
		// A wall covers some 300 units in these frames, an enemy one step.
		for (int32 Frame = 0; Frame < 24; ++Frame)
		{
			CaseWorld.StepFrames(1);
			const double Y = Member->GetActorLocation().Y;
			// One damage for each timer call, with no pause between them: limiting how often a hit
			// costs a life is left to the player. An enemy that has landed at 100 stays at 13,
			// because its timer has stopped.
			ASSERT_EQ(Player->DamageTaken.Num(), CallsToStandAt(Y)) << "at Y " << Y;
		}
		EXPECT_TRUE(Member->GetReallySpawn());
		for (int32 Index = 0; Index < Player->DamageTaken.Num(); ++Index)
		{
			// The amount is the same in every call and the member names itself as the causer, so
			// the player can tell what struck it.
			EXPECT_EQ(Player->DamageTaken[Index], 10.f);
			EXPECT_EQ(Player->DamageCausers[Index], Member);
		}
		// An enemy waits at the end of its step; a wall has gone on through its steps.
		EXPECT_EQ(Member->GetActorLocation().Y == 100.0, Kind == EEnemyType::Enemy);
		EXPECT_EQ(Player->LivesGiven, 0);
	}
}

TEST_F(PooledMemberTest, ProbeLooksHalfAStepAheadAboveTheFeet)
{
	// The edges of the probe in numbers: a player at 59 with radius 10 begins at 49, within the 50
	// looked ahead, and one at 61 begins at 51. At height 0 with half height 20 the top is at 20,
	// under the probe's 50; at 25 with half height 30 it reaches 55.
	struct FCase
	{
		const char* What;
		FVector PlayerAt;
		float Radius;
		float HalfHeight;
		bool bFound;
	};
	// The member stands at the origin: the probe runs from (0, 0, 50) to (0, 50, 50).
	const FCase Cases[] = {
		{"just within reach", FVector(0.0, 59.0, 50.0), 10.f, 20.f, true},
		{"just out of reach", FVector(0.0, 61.0, 50.0), 10.f, 20.f, false},
		{"behind", FVector(0.0, -20.0, 50.0), 10.f, 20.f, false},
		{"below the probe", FVector(0.0, 30.0, 0.0), 10.f, 20.f, false},
		{"reaching up to it", FVector(0.0, 30.0, 25.0), 10.f, 30.f, true},
		{"beside the lane", FVector(100.0, 30.0, 50.0), 10.f, 20.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FPooledTestWorld CaseWorld;
		APooledTestPlayer* Player = CaseWorld.SpawnPlayer(Case.PlayerAt, Case.Radius, Case.HalfHeight);
		APooledMemberProbe* Member = CaseWorld.SpawnMember(EEnemyType::Enemy, FVector::ZeroVector);
		EXPECT_EQ(Member->IsHitByPlayer(), Case.bFound ? Player : nullptr);
	}
}

TEST_F(PooledMemberTest, OnlyAPawnThatIsNoMemberFirstOnTheProbeIsContact)
{
	// Only the first thing on the probe counts. If it is another member or no pawn at all, the
	// probe does not go on to look for a player further along.
	struct FCase
	{
		const char* What;
		bool bMemberInFront;
		bool bWallInFront;
		bool bContact;
	};
	const FCase Cases[] = {
		{"the player alone", false, false, true},
		{"another member in front", true, false, false},
		{"a non-pawn in front", false, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FPooledTestWorld CaseWorld;
		APooledTestPlayer* Player = CaseWorld.SpawnPlayer(FVector(0.0, 60.0, 0.0));
		if (Case.bMemberInFront)
		{
			// Parked: it stands there without moving.
			CaseWorld.SpawnMember(EEnemyType::Enemy, FVector(0.0, 30.0, 0.0));
		}
		if (Case.bWallInFront)
		{
			const FTransform Where(FVector(0.0, 30.0, 0.0));
			ABridgeSegment* Blocker = CaseWorld.GetWorld().SpawnActor<ABridgeSegment>(ABridgeSegment::StaticClass(), &Where);
			UStaticMesh* Box = NewObject<UStaticMesh>(&CaseWorld.GetWorld());
			// The box spans Y from 25 to 35 and 100 up and down, so the probe, which starts at Y =
			// 0 and height 50, runs into its near face.
			Box->BoxExtent = FVector(40.0, 5.0, 100.0);
			Blocker->Mesh->SetStaticMesh(Box);
		}
		APooledMemberProbe* Member = CaseWorld.SpawnMember(EEnemyType::Enemy, FVector::ZeroVector);
		EXPECT_EQ(Member->IsHitByPlayer(), Case.bContact ? Player : nullptr);
		Member->SetReallySpawn(true);
		CaseWorld.Beat();
		CaseWorld.StepFrames(1);
		// One frame with one call: the step's own handling has to come to the same verdict as the
		// direct question above.
		EXPECT_EQ(Player->DamageTaken.Num(), Case.bContact ? 1 : 0);
	}
}

struct FDamageCase
{
	EEnemyType Kind;
	float Amount;
	bool bCollisionOff;
	bool bParks;
	TArray<FString> Log;
};

TEST_F(PooledMemberTest, DamageReactionsFollowTheKindAndTheExactAmount)
{
	// The amounts are compared exactly. An enemy loses its collision at any of them but shows a
	// hit only at 10; at 3517 a wall or a heart parks, while 3517.5 leaves a wall as it was. An
	// enemy does not park at 3517.
	const FDamageCase Cases[] = {
		{EEnemyType::Enemy, 10.f, true, false, {"PlayAnim hit", "SpawnKillSoundFX"}},
		{EEnemyType::Enemy, 3517.f, true, false, {}},
		{EEnemyType::Enemy, 9.5f, true, false, {}},
		{EEnemyType::Wall, 10.f, false, false, {}},
		{EEnemyType::Wall, 3517.f, false, true, {}},
		{EEnemyType::Wall, 3517.5f, false, false, {}},
		{EEnemyType::Heart, 10.f, false, false, {}},
		{EEnemyType::Heart, 3517.f, false, true, {}},
		{EEnemyType::Heart, 9.5f, false, false, {}},
	};
	enum class ECauser
	{
		Player,
		PlainPawn,
		None,
	};
	for (const FDamageCase& Case : Cases)
	{
		for (const ECauser CauserKind : {ECauser::Player, ECauser::PlainPawn, ECauser::None})
		{
			SCOPED_TRACE(testing::Message() << KindName(Case.Kind) << " takes " << Case.Amount << " from causer "
											<< static_cast<int32>(CauserKind));
			FPooledTestWorld CaseWorld;
			// Well to the side of the member, which stands at X = 0, so that no contact mixes with
			// the damage dealt here.
			const FTransform Aside(FVector(500.0, 0.0, 0.0));
			APooledTestPlayer* Player = CaseWorld.SpawnPlayer(Aside.GetLocation());
			APooledTestPawn* PlainPawn =
				CaseWorld.GetWorld().SpawnActor<APooledTestPawn>(APooledTestPawn::StaticClass(), &Aside);
			AActor* Causer = CauserKind == ECauser::Player ? static_cast<AActor*>(Player)
				: CauserKind == ECauser::PlainPawn      ? static_cast<AActor*>(PlainPawn)
														: nullptr;
			const FVector Where(0.0, 400.0, 0.0);
			APooledMemberProbe* Member = CaseWorld.SpawnMember(Case.Kind, Where);
			Member->SetReallySpawn(true);

			const float Returned = UGameplayStatics::ApplyDamage(Member, Case.Amount, nullptr, Causer, nullptr);

			// The full amount is returned whatever the reaction, even when nothing happened.
			EXPECT_EQ(Returned, Case.Amount);
			EXPECT_EQ(Member->GetActorEnableCollision(), !Case.bCollisionOff);
			EXPECT_EQ(Member->GetReallySpawn(), !Case.bParks);
			EXPECT_EQ(Member->GetActorLocation(), Case.bParks ? Parked : Where);
			EXPECT_EQ(Member->EventLog, Case.Log);
			TArray<bool> Reports;
			// Only a causer that is the player gets a report, and the report does not depend on
			// the amount. Hearts send none; for the others its value tells a wall, true, from an
			// enemy, false.
			if (CauserKind == ECauser::Player && Case.Kind != EEnemyType::Heart)
			{
				Reports.Add(Case.Kind == EEnemyType::Wall);
			}
			EXPECT_EQ(Player->HitReports, Reports);
		}
	}
}

TEST_F(PooledMemberTest, KilledEnemyStaysActiveAndGoesOnStepping)
{
	APooledMemberProbe* Enemy = SpawnActive(EEnemyType::Enemy);
	// No causer, so this shows the kill alone, without a report to a player.
	UGameplayStatics::ApplyDamage(Enemy, 10.f, nullptr, nullptr, nullptr);
	TestWorld.Beat();
	ASSERT_TRUE(TestWorld.StepFramesUntil([Enemy]() { return Enemy->GetActorLocation().Y == 100.0; }, MaxFramesPerStep));
	// A kill takes away the collision but not the active flag, and so the next beat still starts a
	// step, as the last entry of the log below shows.
	EXPECT_TRUE(Enemy->GetReallySpawn());
	EXPECT_EQ(Enemy->EventLog, TArray<FString>({"PlayAnim hit", "SpawnKillSoundFX", "PlayAnim step"}));
}

TEST_F(PooledMemberTest, ParkingMovesTheMemberAndClearsItsFlagOnly)
{
	APooledMemberProbe* Member = SpawnActive(EEnemyType::Enemy);
	// Switched off first, as a kill leaves it, to show that parking does not switch it back on.
	// Whoever puts the member into play again has to do that.
	Member->SetActorEnableCollision(false);
	TestWorld.Beat();
	TestWorld.StepFrames(2);
	const FVector Target = Member->TargetLocation;

	Member->DeathEnemy();

	EXPECT_EQ(Member->GetActorLocation(), Parked);
	EXPECT_FALSE(Member->GetReallySpawn());
	// A parked member is out of sight only because of where it is.
	EXPECT_FALSE(Member->IsHidden());
	EXPECT_FALSE(Member->GetActorEnableCollision());
	EXPECT_TRUE(TimerRuns(*Member));
	// The target and the running timer are both kept, so a member activated again soon has an old
	// step waiting for it; the next test follows one.
	EXPECT_EQ(Member->TargetLocation, Target);
	TestWorld.StepFrames(MaxFramesPerStep);
	EXPECT_EQ(Member->GetActorLocation(), Parked);
}

TEST_F(PooledMemberTest, MemberActivatedAgainWithItsOldStepTimerResumesTheOldStep)
{
	for (const EEnemyType Kind : {EEnemyType::Enemy, EEnemyType::Heart})
	{
		SCOPED_TRACE(KindName(Kind));
		FPooledTestWorld CaseWorld;
		APooledMemberProbe* Member = CaseWorld.SpawnMember(Kind, FVector::ZeroVector);
		Member->SetReallySpawn(true);
		CaseWorld.Beat();
		// Stops in the middle of the step, with the target at Y = 100 and the timer still running.
		CaseWorld.StepFrames(2);
		Member->DeathEnemy();

		// Activated again at a spawn point further up the bridge, as the spawner does.
		const FVector SpawnPoint(0.0, -300.0, 0.0);
		Member->SetActorLocation(SpawnPoint);
		Member->SetReallySpawn(true);
		const FVector OldTarget(0.0, 100.0, 0.0);
		// The active flag is all that held the old timer back. Without any beat the member now
		// covers the 400 units from -300 to 100 in one go, four steps' worth, so the limit for a
		// single step would be too short.
		ASSERT_TRUE(CaseWorld.StepFramesUntil([Member, &OldTarget]() { return Member->GetActorLocation() == OldTarget; }, 200));
		EXPECT_FALSE(Member->MoveTimerHandle.IsValid());
		CaseWorld.StepFrames(MaxFramesPerStep);
		EXPECT_EQ(Member->GetActorLocation(), OldTarget) << "then it waits for the beat";
		CaseWorld.Beat();
		ASSERT_TRUE(CaseWorld.StepFramesUntil([Member]() { return !Member->MoveTimerHandle.IsValid(); }, MaxFramesPerStep));
		// Back to normal from here: the new target is taken from where the member stands, 100 +
		// 100 = 200.
		EXPECT_EQ(Member->GetActorLocation(), OldTarget + FPooledTestWorld::StepAlongY);
	}
}
}
