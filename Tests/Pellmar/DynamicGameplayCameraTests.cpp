/*
 * Checks a gameplay camera that frames a list of target actors, or a fixed place when it has none.
 * Begin play sets the view up, makes the camera the first player's view, runs one update and
 * starts a looping timer for the rest. Each update works out the goals (the targets' centre and an
 * arm length from their spread) and eases the current values towards them by rate times speed.
 * Tests set the camera's properties before begin play, because that call reads them and overwrites
 * the components; values a test wants to ease from are set after it. Many tests switch the easing
 * off to read the goals directly.
 */
#include "Camera/CameraComponent.h"
#include "Camera/ViewTargetTransitionParams.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "Gameplay/DynamicGameplayCamera.h"
#include "TimerManager.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"
#include "ReflectedInterfaceChecks.h"

#include <cmath>
#include <numbers>

namespace
{
// The location's easing applies its fraction (0.025, rounded to single precision) in double
// precision; a hundred-thousandth of a unit covers the rounding over offsets of a thousand units.
constexpr double LocationTolerance = 1e-5;

class DynamicGameplayCameraTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// The camera is spawned before the world begins play, so each test can still change its
		// properties or add targets before they are first used.
		World = UWorld::CreateWorld("DynamicGameplayCameraTest");
		Camera = World->SpawnActor<ADynamicGameplayCamera>();
	}
	void TearDown() override { World->DestroyWorld(); }

	AActor* NewTarget(const FVector& Location) const
	{
		const FTransform Transform(Location);
		AActor* Target = World->SpawnActor<AActor>(AActor::StaticClass(), &Transform);
		// A plain actor has no root component and so nothing to hold a place. The new component
		// registers itself with its outer actor, which is why it is found as the last one in the
		// list.
		NewObject<USceneComponent>(Target);
		Target->SetRootComponent(static_cast<USceneComponent*>(Target->GetComponents().Last()));
		// Set again once there is a root, since the transform given to the spawn had no component
		// to act on.
		Target->SetActorLocation(Location);
		return Target;
	}
	// Every value jumps to its goal at each update, so a test reads the goals themselves.
	void BeginPlayWithoutEasing() const
	{
		// Must come before begin play, which already runs one update.
		Camera->CameraInterpSpeed = 0.0f;
		World->BeginPlay();
	}
	FTimerManager& Timers() const { return World->WorldTimerManagerAccessor(); }

	UWorld* World = nullptr;
	ADynamicGameplayCamera* Camera = nullptr;
};

// The scalar easing rule the camera follows, in single precision.
float Eased(float Current, float Target, float DeltaTime, float Speed)
{
	// Zero or less means no easing at all, not standing still.
	if (Speed <= 0.f)
	{
		return Target;
	}
	const float Offset = Target - Current;
	// Snaps once the offset is under 0.0001, because easing by a fraction alone would approach the
	// goal without arriving.
	if (Offset * Offset < 1e-8f)
	{
		return Target;
	}
	// With the defaults the fraction is 0.005 * 5 = 0.025, so an arm of 1000 heading for 1800 goes
	// to 1020. The clamp keeps a large step from overshooting and a negative one from moving away.
	return Current + Offset * FMath::Clamp(DeltaTime * Speed, 0.f, 1.f);
}

// ---------------------------------------------------------------------------------------------
// The class

TEST_F(DynamicGameplayCameraTest, BuildsACameraOnASpringArmAndStartsWithItsDefaults)
{
	EXPECT_FALSE(Camera->PrimaryActorTick.bCanEverTick);
	// Stops the test on a mismatch, as the two lines below index the list. The order counts too:
	// arm first, then lens.
	ASSERT_EQ(Camera->GetComponents().Num(), 2);
	const UActorComponent* Arm = Camera->GetComponents()[0];
	const UActorComponent* Lens = Camera->GetComponents()[1];
	EXPECT_EQ(Arm, Camera->SpringArmComponent.Get());
	EXPECT_EQ(Lens, Camera->CameraComponent.Get());
	EXPECT_EQ(Arm->GetFName(), FName("SpringArmComponent"));
	EXPECT_EQ(Lens->GetFName(), FName("CameraComponent"));
	EXPECT_EQ(Camera->GetRootComponent(), Camera->SpringArmComponent.Get());
	EXPECT_EQ(Camera->CameraComponent->GetAttachParent(), Camera->SpringArmComponent.Get());
	EXPECT_EQ(Camera->CameraComponent->GetAttachSocketName(), FName());
	EXPECT_FALSE(Camera->SpringArmComponent->bUsePawnControlRotation);
	EXPECT_EQ(Camera->SpringArmComponent->ProbeChannel, ECC_Camera);
	EXPECT_FALSE(Camera->CameraComponent->bUsePawnControlRotation);

	EXPECT_EQ(Camera->CameraRateUpdate, 0.005f);
	EXPECT_EQ(Camera->CameraInterpSpeed, 5.0f);
	EXPECT_EQ(Camera->TargetCameraLocation, FVector(-50.0, -600.0, 0.0));
	EXPECT_EQ(Camera->TargetCameraRotation, FRotator(-45.0, 210.0, 0.0));
	EXPECT_TRUE(Camera->TargetActor.IsEmpty());
	EXPECT_EQ(Camera->TargetFOV, 90.0f);
	EXPECT_EQ(Camera->TargetOrthoWidth, 800.0f);
	EXPECT_EQ(Camera->TargetDistance, 1800.0f);
	EXPECT_EQ(Camera->CameraDistanceLimits, FVector2D(800.0, 3000.0));
	EXPECT_FALSE(Camera->bStartFocusOnFirstPlayer);
	EXPECT_EQ(Camera->ProjectionMode, ECameraProjectionMode::Orthographic);
	// The number is checked beside the name, so that reordering the enum's entries shows up here.
	EXPECT_EQ(static_cast<uint8>(Camera->ProjectionMode), 1);
	EXPECT_FALSE(Camera->UpdateCameraTimerHandle.IsValid());
}

struct FCameraFunctionCase
{
	const TCHAR* Name;
	// Decides three things at once: that the function is pure, that it is const, and that it
	// returns a value.
	bool bGetter;
};

TEST(DynamicGameplayCameraClassTest, ReflectsItsInterfaceForContent)
{
	// Looked up by its path, the way content refers to it, so a renamed module or class fails
	// here. No world is needed, hence the plain test without the fixture.
	const UClass* Class = FindObject<UClass>(TEXT("/Script/Pellmar.DynamicGameplayCamera"));
	ASSERT_EQ(Class, ADynamicGameplayCamera::StaticClass());
	EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config));
	EXPECT_EQ(Class->GetConfigName(), FName("Engine"));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_NotPlaceable | CLASS_Abstract));

	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags Component = Editable | CPF_InstancedReference | CPF_ExportObject;
	constexpr EPropertyFlags OnSpawn = Editable | CPF_ExposeOnSpawn;
	const FExpectedProperty Properties[] = {
		{"SpringArmComponent", "TObjectPtr<USpringArmComponent>", Component},
		{"CameraComponent", "TObjectPtr<UCameraComponent>", Component},
		{"CameraRateUpdate", "float", OnSpawn},
		{"CameraInterpSpeed", "float", OnSpawn},
		{"TargetCameraLocation", "FVector", OnSpawn},
		{"TargetCameraRotation", "FRotator", OnSpawn},
		{"TargetActor", "TArray<TObjectPtr<AActor>>", OnSpawn},
		{"TargetFOV", "float", OnSpawn},
		{"TargetOrthoWidth", "float", OnSpawn},
		{"TargetDistance", "float", OnSpawn},
		{"CameraDistanceLimits", "FVector2D", OnSpawn},
		{"bStartFocusOnFirstPlayer", "bool", OnSpawn},
		{"ProjectionMode", "ECameraProjectionMode", OnSpawn},
	};
	ExpectOwnProperties(Class, Properties, EPropertyAccess::Public);
	EXPECT_EQ(Class->FindPropertyByName("ProjectionMode")->GetEnum(), StaticEnum<ECameraProjectionMode>());

	const FCameraFunctionCase Functions[] = {
		{"AddTargetActor", false},
		{"ClearTarget", false},
		{"GetCurrentCameraLocation", true},
		{"GetCurrentCameraRotation", true},
		{"GetTargetActor", true},
		{"GetTargetCameraLocation", true},
		{"RemoveTargetActor", false},
		{"SetTargetCameraLocation", false},
		{"UpdateCamera", false},
	};
	ASSERT_EQ(Class->GetOwnFunctions().size(), std::size(Functions));
	for (const FCameraFunctionCase& Case : Functions)
	{
		SCOPED_TRACE(Case.Name);
		const UFunction* Function = Class->FindFunctionByName(Case.Name);
		ASSERT_NE(Function, nullptr);
		const EFunctionFlags Getter = Case.bGetter ? FUNC_BlueprintPure | FUNC_Const : FUNC_None;
		// Compares the whole flag set, so an extra flag fails as well as an absent one.
		EXPECT_EQ(Function->FunctionFlags, FUNC_BlueprintCallable | FUNC_Public | FUNC_Native | FUNC_Final | Getter);
		EXPECT_EQ(Function->GetReturnProperty() != nullptr, Case.bGetter);
	}
}

// ---------------------------------------------------------------------------------------------
// Begin play

TEST_F(DynamicGameplayCameraTest, BeginPlaySetsTheViewUpAndBecomesThePlayersViewAtOnce)
{
	// Has to exist before begin play, which is when the camera looks for the player whose view it
	// takes.
	APlayerController* Controller = World->SpawnActor<APlayerController>();
	// Switched off so that an active lens afterwards can be put down to the camera's begin play.
	Camera->CameraComponent->SetAutoActivate(false);
	Camera->TargetFOV = 60.0f;
	Camera->TargetOrthoWidth = 1024.0f;
	Camera->TargetDistance = 1500.0f;

	World->BeginPlay();

	// Exact in spite of the update inside begin play: without targets the goal is the very place
	// the camera was just put at.
	EXPECT_EQ(Camera->GetActorLocation(), Camera->TargetCameraLocation);
	EXPECT_EQ(Camera->GetActorRotation(), Camera->TargetCameraRotation);
	EXPECT_EQ(Camera->CameraComponent->FieldOfView, 60.0f);
	EXPECT_EQ(Camera->CameraComponent->OrthoWidth, 1024.0f);
	EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, 1500.0f);
	EXPECT_EQ(Camera->CameraComponent->ProjectionMode, ECameraProjectionMode::Orthographic);
	EXPECT_TRUE(Camera->CameraComponent->IsActive());
	EXPECT_EQ(Timers().GetTimerRate(Camera->UpdateCameraTimerHandle), 0.005f);

	EXPECT_EQ(Controller->GetViewTarget(), Camera);
	const FViewTargetTransitionParams& Transition = Controller->GetViewTargetTransitionParams();
	// A blend time of zero makes the change a cut; the other values are what the call passes when
	// no blend is asked for.
	EXPECT_EQ(Transition.BlendTime, 0.0f);
	EXPECT_EQ(Transition.BlendFunction, VTBlend_Cubic);
	EXPECT_EQ(Transition.BlendExp, 2.0f);
	EXPECT_FALSE(Transition.bLockOutgoing);
}

TEST_F(DynamicGameplayCameraTest, CameraLooksDownTheArmAtTheActor)
{
	World->BeginPlay();

	const double Pitch = -45.0 * std::numbers::pi / 180.0;
	const double Yaw = 210.0 * std::numbers::pi / 180.0;
	// Unit vector for pitch -45 and yaw 210, about (-0.612, -0.354, -0.707). Going back along it
	// by the arm's 1800 puts the lens near (1052, 36, 1273), above and behind the actor's place.
	const FVector Look(std::cos(Pitch) * std::cos(Yaw), std::cos(Pitch) * std::sin(Yaw), std::sin(Pitch));
	ExpectVectorNear(Camera->GetCurrentCameraLocation(), FVector(-50.0, -600.0, 0.0) - Look * 1800.0, 1e-6);
	ExpectVectorNear(Camera->CameraComponent->GetForwardVector(), Look, 1e-9);
	const FRotator Rotation = Camera->GetCurrentCameraRotation();
	EXPECT_NEAR(Rotation.Pitch, -45.0, 1e-9);
	// A yaw of 210 and one of -150 are the same heading, so the angle is normalised before it is
	// compared.
	EXPECT_NEAR(FRotator::NormalizeAxis(Rotation.Yaw), -150.0, 1e-9);
	EXPECT_NEAR(Rotation.Roll, 0.0, 1e-9);
}

TEST_F(DynamicGameplayCameraTest, BeginPlayRunsOneUpdateAtOnceAndTheNextAfterAPeriod)
{
	// The step is 0.125 * 5 = 0.625 of the way. X goes from -50 to 606.25 in the first update and
	// to about 852.3 in the second. The target is already 80 up, so its height is not raised.
	Camera->CameraRateUpdate = 0.125f;
	Camera->AddTargetActor(NewTarget(FVector(1000.0, 0.0, 80.0)));

	World->BeginPlay();

	const FVector Start = Camera->TargetCameraLocation;
	const FVector AfterOne = Start + (FVector(1000.0, 0.0, 80.0) - Start) * 0.625;
	ExpectVectorNear(Camera->GetActorLocation(), AfterOne, LocationTolerance);

	// Half a period: nothing may move yet. The second half completes the period and brings exactly
	// one update.
	World->StepFrame(0.0625f);
	ExpectVectorNear(Camera->GetActorLocation(), AfterOne, LocationTolerance);
	World->StepFrame(0.0625f);
	ExpectVectorNear(Camera->GetActorLocation(), AfterOne + (FVector(1000.0, 0.0, 80.0) - AfterOne) * 0.625, LocationTolerance);
}

TEST_F(DynamicGameplayCameraTest, WithoutAPlayerControllerTheCameraStillRuns)
{
	World->BeginPlay();

	// Confirms the condition under test: there is no player whose view could be taken, and the
	// timer runs all the same.
	EXPECT_EQ(WorldFirstPlayerController(World), nullptr);
	EXPECT_TRUE(Timers().TimerExists(Camera->UpdateCameraTimerHandle));
}

TEST_F(DynamicGameplayCameraTest, RateOfZeroOrLessStartsNoTimer)
{
	ADynamicGameplayCamera* Negative = World->SpawnActor<ADynamicGameplayCamera>();
	Camera->CameraRateUpdate = 0.0f;
	Negative->CameraRateUpdate = -0.005f;
	// A target away from the start gives both cameras somewhere to go, so standing still means
	// something.
	AActor* Target = NewTarget(FVector(500.0, 0.0, 0.0));
	for (ADynamicGameplayCamera* Still : {Camera, Negative})
	{
		Still->AddTargetActor(Target);
	}
	World->BeginPlay();
	// Serves for both cameras, as they share the same default place. The fraction is 0 for the
	// one, and for the other -0.005 * 5 = -0.025, which the clamp turns into 0.
	const FVector AfterBeginPlay = Camera->GetActorLocation();
	EXPECT_EQ(AfterBeginPlay, Camera->TargetCameraLocation) << "an update without a time step eases nothing";

	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		World->StepFrame(1.f / 60.f);
	}

	for (ADynamicGameplayCamera* Still : {Camera, Negative})
	{
		SCOPED_TRACE(Still->CameraRateUpdate);
		EXPECT_FALSE(Still->UpdateCameraTimerHandle.IsValid());
		EXPECT_EQ(Still->GetActorLocation(), AfterBeginPlay);
	}
}

// ---------------------------------------------------------------------------------------------
// Framing

TEST_F(DynamicGameplayCameraTest, WithoutTargetsEachUpdateCoversTwoAndAHalfPercent)
{
	World->BeginPlay();
	// All set after begin play, which would otherwise put them back to the goals.
	Camera->SetActorLocation(FVector(950.0, 400.0, 200.0));
	Camera->SpringArmComponent->TargetArmLength = 1000.0f;
	Camera->CameraComponent->SetFieldOfView(50.0f);
	Camera->CameraComponent->OrthoWidth = 400.0f;

	for (int32 Update = 0; Update < 3; ++Update)
	{
		const FVector Before = Camera->GetActorLocation();
		const float ArmBefore = Camera->SpringArmComponent->TargetArmLength;

		Camera->UpdateCamera();

		// The first update takes X from 950 to 925, as 2.5 percent of 1000 is 25. The next one
		// covers 2.5 percent of what is left, so the steps get shorter.
		ExpectVectorNear(Camera->GetActorLocation(), Before + (Camera->TargetCameraLocation - Before) * 0.025, LocationTolerance);
		EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, Eased(ArmBefore, 1800.0f, 0.005f, 5.0f));
	}
	EXPECT_EQ(Camera->GetActorRotation(), Camera->TargetCameraRotation);
	// One nested call per update: 50 goes to 51, then 51.975, then on. Exact equality works
	// because the helper rounds in single precision in the same order as the camera.
	EXPECT_EQ(Camera->CameraComponent->FieldOfView, Eased(Eased(Eased(50.0f, 90.0f, 0.005f, 5.0f), 90.0f, 0.005f, 5.0f), 90.0f, 0.005f, 5.0f));
	EXPECT_EQ(Camera->CameraComponent->OrthoWidth, Eased(Eased(Eased(400.0f, 800.0f, 0.005f, 5.0f), 800.0f, 0.005f, 5.0f), 800.0f, 0.005f, 5.0f));
}

TEST_F(DynamicGameplayCameraTest, EasedValuesWithinTheThresholdLandOnTheTarget)
{
	World->BeginPlay();
	// The offset is about 0.007 long. An ordinary update would cover just 2.5 percent of it, so an
	// exact match shows that the place snapped.
	Camera->SetActorLocation(Camera->TargetCameraLocation + FVector(0.005, 0.005, 0.0));
	Camera->SpringArmComponent->TargetArmLength = 1800.00005f;

	Camera->UpdateCamera();

	EXPECT_EQ(Camera->GetActorLocation(), Camera->TargetCameraLocation);
	EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, 1800.0f);
}

TEST_F(DynamicGameplayCameraTest, OneTargetOnTheGroundIsFramedFromEightyUp)
{
	Camera->AddTargetActor(NewTarget(FVector(300.0, 400.0, 0.0)));
	BeginPlayWithoutEasing();

	// The centre's height is raised to at least 80. The target on the ground is then 80 away from
	// the centre, and twice that, 160, is still under the lower limit.
	EXPECT_EQ(Camera->GetActorLocation(), FVector(300.0, 400.0, 80.0));
	EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, 800.0f) << "a spread of 80 is raised to the lower limit";
}

TEST_F(DynamicGameplayCameraTest, EveryEntryCountsInTheCentreButOnlyValidOnesAddToIt)
{
	// Placed far off, so that a destroyed actor that still added its place would shift the centre
	// visibly.
	AActor* Gone = NewTarget(FVector(5000.0, 5000.0, 5000.0));
	Gone->Destroy();
	Camera->AddTargetActor(NewTarget(FVector(600.0, 800.0, 100.0)));
	Camera->AddTargetActor(nullptr);
	BeginPlayWithoutEasing();

	// Two entries, one of them null: (600, 800, 100) is divided by 2, giving (300, 400, 50) before
	// the height is raised.
	EXPECT_EQ(Camera->GetActorLocation(), FVector(300.0, 400.0, 80.0)) << "half the Z is raised to 80";
	// The spread is measured from the centre as raised.
	const float Spread = static_cast<float>(std::sqrt(300.0 * 300.0 + 400.0 * 400.0 + 20.0 * 20.0));
	// From (300, 400, 80) to the target is about 500.4, so the arm is about 1000.8 and inside the
	// limits.
	EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, Spread * 2.0f);

	// The destroyed actor makes it three entries, so the sum of the one valid target is now
	// divided by 3. The tolerance is for that third, which has no exact value.
	Camera->AddTargetActor(Gone);
	Camera->UpdateCamera();
	ExpectVectorNear(Camera->GetActorLocation(), FVector(200.0, 800.0 / 3.0, 80.0), 1e-12);
}

TEST_F(DynamicGameplayCameraTest, TargetsAboveEightyKeepTheirHeight)
{
	Camera->AddTargetActor(NewTarget(FVector(0.0, 0.0, 100.0)));
	Camera->AddTargetActor(NewTarget(FVector(0.0, 1000.0, 300.0)));
	BeginPlayWithoutEasing();

	// The mean height is 200, above the minimum, and stays. Either target is about 509.9 from the
	// centre, which gives an arm of about 1019.8.
	EXPECT_EQ(Camera->GetActorLocation(), FVector(0.0, 500.0, 200.0));
	EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, static_cast<float>(std::sqrt(500.0 * 500.0 + 100.0 * 100.0)) * 2.0f);
}

struct FLimitCase
{
	const TCHAR* Label;
	FVector2D Limits;
	// Two targets stand this far to either side of the origin. The centre stays at (0, 0, 80) in
	// all cases, and this width alone sets the spread.
	double HalfWidth;
	float ArmLength;
};

TEST_F(DynamicGameplayCameraTest, ArmLengthIsTwiceTheSpreadWithinTheLimits)
{
	// Worked for the first row: the spread is about 605.3 and the arm about 1210.6. When the
	// limits are crossed, the lower one wins for small and large spreads alike: 2000 in both rows.
	const FLimitCase Cases[] = {
		{"within", FVector2D(800.0, 3000.0), 600.0, static_cast<float>(std::sqrt(600.0 * 600.0 + 80.0 * 80.0)) * 2.0f},
		{"above the upper limit", FVector2D(800.0, 3000.0), 5000.0, 3000.0f},
		{"below the lower limit", FVector2D(800.0, 3000.0), 10.0, 800.0f},
		{"crossed limits, small spread", FVector2D(2000.0, 1000.0), 10.0, 2000.0f},
		{"crossed limits, large spread", FVector2D(2000.0, 1000.0), 5000.0, 2000.0f},
	};
	Camera->CameraInterpSpeed = 0.0f;
	World->BeginPlay();
	for (const FLimitCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// Drops the pair of the last case; left in, it would count towards the spread of this one.
		Camera->ClearTarget();
		Camera->AddTargetActor(NewTarget(FVector(-Case.HalfWidth, 0.0, 0.0)));
		Camera->AddTargetActor(NewTarget(FVector(Case.HalfWidth, 0.0, 0.0)));
		Camera->CameraDistanceLimits = Case.Limits;

		Camera->UpdateCamera();

		EXPECT_EQ(Camera->GetActorLocation(), FVector(0.0, 0.0, 80.0));
		EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, Case.ArmLength);
	}
}

TEST_F(DynamicGameplayCameraTest, SpeedOfZeroOrLessJumpsEveryValue)
{
	World->BeginPlay();
	for (const float Speed : {0.0f, -1.0f})
	{
		SCOPED_TRACE(Speed);
		Camera->CameraInterpSpeed = Speed;
		Camera->ClearTarget();
		// Each value is moved off its goal again in each round, or the second speed would find
		// them all in place already.
		Camera->SetActorLocation(FVector(1.0, 2.0, 3.0));
		Camera->SpringArmComponent->TargetArmLength = 10.0f;
		Camera->CameraComponent->SetFieldOfView(30.0f);
		Camera->CameraComponent->OrthoWidth = 20.0f;
		// The projection mode has no easing; the update is expected to write it again each time.
		Camera->CameraComponent->ProjectionMode = ECameraProjectionMode::Perspective;

		Camera->UpdateCamera();

		EXPECT_EQ(Camera->GetActorLocation(), Camera->TargetCameraLocation);
		EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, Camera->TargetDistance);
		EXPECT_EQ(Camera->CameraComponent->FieldOfView, Camera->TargetFOV);
		EXPECT_EQ(Camera->CameraComponent->OrthoWidth, Camera->TargetOrthoWidth);
		EXPECT_EQ(Camera->CameraComponent->ProjectionMode, ECameraProjectionMode::Orthographic);
	}
}

TEST_F(DynamicGameplayCameraTest, EveryUpdateStepsByTheRateWhateverTimePassed)
{
	Camera->CameraRateUpdate = 0.125f;
	Camera->CameraInterpSpeed = 2.0f;
	World->BeginPlay();
	// Set after begin play, which had put the arm at its goal of 1800.
	Camera->SpringArmComponent->TargetArmLength = 1000.0f;

	// One long frame holds four periods: four updates, each a quarter of the remaining length.
	World->StepFrame(0.5f);

	float Expected = 1000.0f;
	for (int32 Update = 0; Update < 4; ++Update)
	{
		// Each call covers 0.125 * 2 = 0.25 of the rest: 1000, 1200, 1350, 1462.5, 1546.875. One
		// step scaled by the frame's 0.5 s would cover all of it and land on 1800.
		Expected = Eased(Expected, 1800.0f, 0.125f, 2.0f);
	}
	EXPECT_EQ(Camera->SpringArmComponent->TargetArmLength, Expected);
}

TEST_F(DynamicGameplayCameraTest, SetTargetCameraLocationMattersOnlyWithoutTargets)
{
	Camera->AddTargetActor(NewTarget(FVector(300.0, 400.0, 0.0)));
	BeginPlayWithoutEasing();

	// The setter only stores the place. It is taken up by the first update that finds the target
	// list empty.
	Camera->SetTargetCameraLocation(FVector(-1000.0, 0.0, 500.0));
	EXPECT_EQ(Camera->GetTargetCameraLocation(), FVector(-1000.0, 0.0, 500.0));
	EXPECT_EQ(Camera->GetActorLocation(), FVector(300.0, 400.0, 80.0)) << "nothing moves before the next update";
	Camera->UpdateCamera();
	EXPECT_EQ(Camera->GetActorLocation(), FVector(300.0, 400.0, 80.0));

	Camera->ClearTarget();
	Camera->UpdateCamera();
	EXPECT_EQ(Camera->GetActorLocation(), FVector(-1000.0, 0.0, 500.0));
}

// ---------------------------------------------------------------------------------------------
// The target list

TEST_F(DynamicGameplayCameraTest, GetTargetActorAnswersOnlyInsideTheList)
{
	AActor* First = NewTarget(FVector::ZeroVector);
	AActor* Second = NewTarget(FVector::ZeroVector);
	Camera->AddTargetActor(First);
	Camera->AddTargetActor(Second);

	EXPECT_EQ(Camera->GetTargetActor(0), First);
	EXPECT_EQ(Camera->GetTargetActor(1), Second);
	// An index outside the list gives null instead of an error, so callers may ask without knowing
	// the count.
	EXPECT_EQ(Camera->GetTargetActor(-1), nullptr);
	EXPECT_EQ(Camera->GetTargetActor(2), nullptr);

	Camera->ClearTarget();
	EXPECT_TRUE(Camera->TargetActor.IsEmpty());
	EXPECT_EQ(Camera->GetTargetActor(0), nullptr);
}

TEST_F(DynamicGameplayCameraTest, AnActorAddedTwiceWeighsTwiceAndOneRemoveTakesBoth)
{
	AActor* Twice = NewTarget(FVector(300.0, 0.0, 200.0));
	AActor* Once = NewTarget(FVector(0.0, 300.0, 200.0));
	AActor* Other = NewTarget(FVector(0.0, 0.0, 200.0));
	Camera->AddTargetActor(Twice);
	Camera->AddTargetActor(Once);
	Camera->AddTargetActor(Twice);
	BeginPlayWithoutEasing();
	// Three entries: X is (300 + 0 + 300) / 3 = 200 and Y is 300 / 3 = 100.
	EXPECT_EQ(Camera->GetActorLocation(), FVector(200.0, 100.0, 200.0));

	Camera->AddTargetActor(Other);
	Camera->RemoveTargetActor(Twice);
	// Both entries of the actor are gone and the others keep their order.
	EXPECT_EQ(Camera->TargetActor, (TArray<TObjectPtr<AActor>>{Once, Other}));

	// Removing an actor that is not in the list, or null, changes nothing.
	Camera->RemoveTargetActor(Twice);
	Camera->RemoveTargetActor(nullptr);
	EXPECT_EQ(Camera->TargetActor, (TArray<TObjectPtr<AActor>>{Once, Other}));
}

// ---------------------------------------------------------------------------------------------
// Start focus

class DynamicGameplayCameraFocusTest : public DynamicGameplayCameraTest
{
protected:
	void SetUp() override
	{
		// Comes first, since it creates the world and the camera used below.
		DynamicGameplayCameraTest::SetUp();
		Controller = World->SpawnActor<APlayerController>();
		Pawn = World->SpawnActor<APawn>();
		// The focus goes through the controller to its pawn, so the two must be linked for it to
		// find one.
		Controller->Possess(Pawn);
		Camera->bStartFocusOnFirstPlayer = true;
	}
	// Frames of 1/64 s: the focus is due after 0.1 s, within the seventh.
	void StepFrames(int32 Frames) const
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->StepFrame(1.f / 64.f);
		}
	}

	APlayerController* Controller = nullptr;
	APawn* Pawn = nullptr;
};

TEST_F(DynamicGameplayCameraFocusTest, PawnIsAddedATenthOfASecondAfterTheStart)
{
	World->BeginPlay();
	EXPECT_TRUE(Camera->TargetActor.IsEmpty());

	// Six frames make 0.09375 s, just short of the delay; the seventh makes 0.109375 s.
	StepFrames(6);
	EXPECT_TRUE(Camera->TargetActor.IsEmpty());
	StepFrames(1);
	EXPECT_EQ(Camera->TargetActor, (TArray<TObjectPtr<AActor>>{Pawn}));

	StepFrames(60);
	EXPECT_EQ(Camera->TargetActor.Num(), 1) << "the focus runs once";
}

TEST_F(DynamicGameplayCameraFocusTest, PawnAlreadyAddedEndsUpTwice)
{
	Camera->AddTargetActor(Pawn);
	World->BeginPlay();

	StepFrames(7);

	// The focus adds the pawn without looking for it in the list, so the pawn then weighs twice in
	// the centre.
	EXPECT_EQ(Camera->TargetActor, (TArray<TObjectPtr<AActor>>{Pawn, Pawn}));
}

TEST_F(DynamicGameplayCameraFocusTest, FocusTakesThePawnOfTheMomentItFires)
{
	World->BeginPlay();
	// Possessed after begin play but before the focus is due. The list ends up with this pawn, so
	// it is looked up when the delay is over.
	APawn* Later = World->SpawnActor<APawn>();
	Controller->Possess(Later);

	StepFrames(7);

	EXPECT_EQ(Camera->TargetActor, (TArray<TObjectPtr<AActor>>{Later}));
}

TEST_F(DynamicGameplayCameraFocusTest, FocusDoesNothingWithoutAPawn)
{
	World->BeginPlay();
	// The controller is still there but has no pawn. The list must stay empty: a null entry would
	// count in the centre.
	Controller->UnPossess();

	StepFrames(7);

	EXPECT_TRUE(Camera->TargetActor.IsEmpty());
}

TEST_F(DynamicGameplayCameraFocusTest, FocusOfACameraThatIsGoneDoesNothing)
{
	ADynamicGameplayCamera* Gone = World->SpawnActor<ADynamicGameplayCamera>();
	Gone->bStartFocusOnFirstPlayer = true;
	World->BeginPlay();

	const TWeakObjectPtr<ADynamicGameplayCamera> WeakGone(Gone);
	// Destroyed while its focus is still pending. The frames that follow run past the delay, so
	// the pending call has to cope with its camera being gone.
	Gone->Destroy();
	StepFrames(7);

	EXPECT_FALSE(WeakGone.IsValid());
	EXPECT_EQ(Camera->TargetActor, (TArray<TObjectPtr<AActor>>{Pawn})) << "the camera still here gets its pawn";
}

TEST_F(DynamicGameplayCameraFocusTest, WithoutTheFlagNoPawnIsAdded)
{
	Camera->bStartFocusOnFirstPlayer = false;
	World->BeginPlay();

	// A full second, ten times the delay.
	StepFrames(64);

	EXPECT_TRUE(Camera->TargetActor.IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// Components content took away

TEST_F(DynamicGameplayCameraTest, WithoutItsComponentsTheCameraStillMovesAndAnswersForItself)
{
	APlayerController* Controller = World->SpawnActor<APlayerController>();
	// Both pointers are kept, because the components stay on the actor when the camera's own
	// references to them are cleared. The checks below use them to show that nothing was written.
	USpringArmComponent* Arm = Camera->SpringArmComponent;
	UCameraComponent* Lens = Camera->CameraComponent;
	Camera->SpringArmComponent = nullptr;
	Camera->CameraComponent = nullptr;
	Lens->SetAutoActivate(false);
	Camera->AddTargetActor(NewTarget(FVector(300.0, 400.0, 0.0)));
	Camera->CameraInterpSpeed = 0.0f;

	World->BeginPlay();

	EXPECT_EQ(Camera->GetActorLocation(), FVector(300.0, 400.0, 80.0));
	EXPECT_EQ(Controller->GetViewTarget(), Camera);
	// Without a lens to ask, both getters answer with the actor's own place and rotation.
	EXPECT_EQ(Camera->GetCurrentCameraLocation(), Camera->GetActorLocation());
	EXPECT_EQ(Camera->GetCurrentCameraRotation(), Camera->GetActorRotation());
	EXPECT_EQ(Arm->TargetArmLength, 300.0f) << "the arm's own default, untouched";
	EXPECT_EQ(Lens->FieldOfView, 90.0f);
	EXPECT_EQ(Lens->OrthoWidth, 512.0f);
	EXPECT_EQ(Lens->ProjectionMode, ECameraProjectionMode::Perspective);
	EXPECT_FALSE(Lens->IsActive());
	// Lets the timer's updates run without the components too; getting through the frame is the
	// check.
	World->StepFrame(1.f / 60.f);
}
}
