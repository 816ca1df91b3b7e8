/*
 * Checks where a spring arm puts its camera, what reflection reports about both components, and
 * which actor a player controller views. The placement tests compare the camera with positions
 * worked out separately from the rotation and arm length, and pin down when a changed length takes
 * effect. The reflection tests read properties by name and compare them with the C++ members and
 * enum values. The last test switches view targets and follows the controller's fallback to
 * itself.
 */
#include "Camera/CameraComponent.h"
#include "Camera/CameraTypes.h"
#include "Camera/ViewTargetTransitionParams.h"
#include "Engine/World.h"
#include "Fixtures/TestCameraActor.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "UObject/Class.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"

#include <cmath>
#include <numbers>

namespace
{
// Leaves room for rounding in the sines and cosines, while a camera in the wrong place still
// fails.
constexpr double PlacementTolerance = 1e-6;

class CameraTest : public testing::Test
{
protected:
	void SetUp() override
	{
		World = UWorld::CreateWorld("CameraTest");
		World->BeginPlay();
	}
	void TearDown() override { World->DestroyWorld(); }

	UWorld* World = nullptr;
};

// Where a camera looks along for a rotation: pitch up from the horizon, yaw around Z.
FVector LookDirection(const FRotator& Rotation)
{
	// The angles are in degrees and the standard functions take radians. Roll is left out because
	// turning around the look axis does not change where it points. A pitch of -45 gives a Z of
	// about -0.707, which is downwards.
	const double Pitch = Rotation.Pitch * std::numbers::pi / 180.0;
	const double Yaw = Rotation.Yaw * std::numbers::pi / 180.0;
	return FVector(std::cos(Pitch) * std::cos(Yaw), std::cos(Pitch) * std::sin(Yaw), std::sin(Pitch));
}

struct FArmCase
{
	const TCHAR* Label;
	FVector Location;
	FRotator Rotation;
	float ArmLength;
};

TEST_F(CameraTest, CameraStandsAtTheArmsEndLookingAlongIt)
{
	const FArmCase Cases[] = {
		{"unturned", FVector(0.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0), 100.f},
		{"turned a quarter", FVector(10.0, 20.0, 30.0), FRotator(0.0, 90.0, 0.0), 100.f},
		{"looking down from behind", FVector(-50.0, -600.0, 80.0), FRotator(-45.0, 210.0, 0.0), 1800.f},
		{"no arm", FVector(5.0, 5.0, 5.0), FRotator(-30.0, 45.0, 0.0), 0.f},
	};
	for (const FArmCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		ATestCameraActor* Actor = World->SpawnActor<ATestCameraActor>();
		// The length is set before the actor moves, because a new length alone does not move the
		// camera; the move below applies it.
		Actor->Arm->TargetArmLength = Case.ArmLength;

		Actor->SetActorLocation(Case.Location);
		Actor->SetActorRotation(Case.Rotation);

		const FVector Look = LookDirection(Case.Rotation);
		// The camera stands behind the actor by the arm's length. In the quarter turn, Look is (0,
		// 1, 0), so from (10, 20, 30) with length 100 it stands at (10, -80, 30).
		ExpectVectorNear(Actor->Camera->GetComponentLocation(), Case.Location - Look * Case.ArmLength, PlacementTolerance);
		ExpectVectorNear(Actor->Camera->GetForwardVector(), Look, PlacementTolerance);
		// The tolerance is zero because the actor must stay exactly where it was put; only the
		// camera is moved by the arm.
		ExpectVectorNear(Actor->GetActorLocation(), Case.Location, 0.0);
	}
}

TEST_F(CameraTest, ArmFollowsANewLengthOnItsNextUpdate)
{
	ATestCameraActor* Actor = World->SpawnActor<ATestCameraActor>();
	Actor->Arm->TargetArmLength = 200.f;
	Actor->SetActorLocation(FVector(0.0, 0.0, 100.0));
	ExpectVectorNear(Actor->Camera->GetComponentLocation(), FVector(-200.0, 0.0, 100.0), PlacementTolerance);

	Actor->Arm->TargetArmLength = 500.f;
	// Setting the length is a plain write, so the camera stays at the old distance until the arm
	// updates in the next frame.
	ExpectVectorNear(Actor->Camera->GetComponentLocation(), FVector(-200.0, 0.0, 100.0), PlacementTolerance);

	World->StepFrame(1.f / 60.f);
	ExpectVectorNear(Actor->Camera->GetComponentLocation(), FVector(-500.0, 0.0, 100.0), PlacementTolerance);

	// Moving the arm places the camera for the length it has then.
	Actor->Arm->TargetArmLength = 50.f;
	Actor->SetActorLocation(FVector(10.0, 0.0, 0.0));
	ExpectVectorNear(Actor->Camera->GetComponentLocation(), FVector(-40.0, 0.0, 0.0), PlacementTolerance);

	// Also when the camera is read only after the length changed again.
	Actor->SetActorLocation(FVector(20.0, 0.0, 0.0));
	Actor->Arm->TargetArmLength = 70.f;
	// The length was 50 when the actor moved, so the camera is at 20 - 50 = -30. Working it out
	// only on reading, with length 70, would give -50.
	ExpectVectorNear(Actor->Camera->GetComponentLocation(), FVector(-30.0, 0.0, 0.0), PlacementTolerance);
}

TEST_F(CameraTest, ChildPlacedInTheWorldStaysThereRelativeToTheArmsEnd)
{
	ATestCameraActor* Actor = World->SpawnActor<ATestCameraActor>();
	Actor->Arm->TargetArmLength = 100.f;
	Actor->SetActorLocation(FVector(0.0, 0.0, 0.0));

	Actor->Camera->SetWorldLocation(FVector(-100.0, 0.0, 30.0));

	// The arm's end is at (-100, 0, 0), and the relative location is measured from there. Measured
	// from the arm's own origin it would be (-100, 0, 30).
	ExpectVectorNear(Actor->Camera->GetRelativeLocation(), FVector(0.0, 0.0, 30.0), PlacementTolerance);
	ExpectVectorNear(Actor->Camera->GetComponentLocation(), FVector(-100.0, 0.0, 30.0), PlacementTolerance);
}

TEST_F(CameraTest, ArmAndCameraStateIsReadByName)
{
	ATestCameraActor* Actor = World->SpawnActor<ATestCameraActor>();
	const USpringArmComponent& Arm = *Actor->Arm;
	const UCameraComponent& Camera = *Actor->Camera;

	EXPECT_EQ(*PropertyValueByName<float>(Arm, "TargetArmLength"), 300.f);
	EXPECT_FALSE(*PropertyValueByName<bool>(Arm, "bUsePawnControlRotation"));
	const FProperty* Probe = USpringArmComponent::StaticClass()->FindPropertyByName("ProbeChannel");
	ASSERT_NE(Probe, nullptr);
	// The property is a plain byte to reflection, while its C++ type still names the enum. That is
	// why the value is read as uint8 below and then compared with the enum through the member.
	EXPECT_EQ(Probe->GetKind(), EPropertyKind::Byte);
	EXPECT_EQ(Probe->GetCPPType(), FString("TEnumAsByte<ECollisionChannel>"));
	EXPECT_EQ(*PropertyValueByName<uint8>(Arm, "ProbeChannel"), 4);
	EXPECT_EQ(Arm.ProbeChannel, ECC_Camera);

	EXPECT_EQ(*PropertyValueByName<float>(Camera, "FieldOfView"), 90.f);
	EXPECT_EQ(*PropertyValueByName<float>(Camera, "OrthoWidth"), 512.f);
	EXPECT_EQ(*PropertyValueByName<ECameraProjectionMode>(Camera, "ProjectionMode"), ECameraProjectionMode::Perspective);
	EXPECT_FALSE(*PropertyValueByName<bool>(Camera, "bUsePawnControlRotation"));

	Actor->Camera->SetFieldOfView(70.f);
	Actor->Camera->ProjectionMode = ECameraProjectionMode::Orthographic;
	// Reflection reads the live object, so the changes just made through the component show up
	// here.
	EXPECT_EQ(*PropertyValueByName<float>(Camera, "FieldOfView"), 70.f);
	EXPECT_EQ(*PropertyValueByName<uint8>(Camera, "ProjectionMode"), 1);
}

TEST(CameraTypesTest, ProjectionModesAreAReflectedByteEnum)
{
	const UEnum* Enum = FindObject<UEnum>(TEXT("/Script/Engine.ECameraProjectionMode"));
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum, StaticEnum<ECameraProjectionMode>());
	// The two modes are the whole list, with no extra entry for an end marker.
	ASSERT_EQ(Enum->NumEnums(), 2);
	EXPECT_EQ(Enum->GetNameByValue(0), FName("ECameraProjectionMode::Perspective"));
	EXPECT_EQ(Enum->GetNameByValue(1), FName("ECameraProjectionMode::Orthographic"));
	EXPECT_EQ(UCameraComponent::StaticClass()->FindPropertyByName("ProjectionMode")->GetEnum(), Enum);
	EXPECT_EQ(sizeof(ECameraProjectionMode), 1u);
}

TEST(CameraTypesTest, DefaultTransitionIsACutOnTheCubicCurve)
{
	const FViewTargetTransitionParams Params;
	EXPECT_EQ(Params.BlendTime, 0.f);
	EXPECT_EQ(Params.BlendFunction, VTBlend_Cubic);
	EXPECT_EQ(static_cast<int>(VTBlend_Cubic), 1);
	EXPECT_EQ(Params.BlendExp, 2.f);
	EXPECT_FALSE(Params.bLockOutgoing);
}

TEST_F(CameraTest, ViewTargetIsTheControllerUntilAnotherIsSet)
{
	APlayerController* Controller = World->SpawnActor<APlayerController>();
	ATestCameraActor* First = World->SpawnActor<ATestCameraActor>();
	ATestCameraActor* Second = World->SpawnActor<ATestCameraActor>();
	EXPECT_EQ(Controller->GetViewTarget(), Controller);

	FViewTargetTransitionParams Blend;
	Blend.BlendTime = 0.5f;
	Blend.BlendFunction = VTBlend_Linear;
	Controller->SetViewTargetWithParams(First, Blend);
	// The target changes at once, even with a blend time of half a second, and the blend settings
	// are kept beside it.
	EXPECT_EQ(Controller->GetViewTarget(), First);
	EXPECT_EQ(Controller->GetViewTargetTransitionParams(), Blend);

	Controller->SetViewTargetWithParams(Second);
	EXPECT_EQ(Controller->GetViewTarget(), Second);
	// A call without parameters resets the blend to the defaults; it does not keep the one given
	// for First.
	EXPECT_EQ(Controller->GetViewTargetTransitionParams(), FViewTargetTransitionParams());

	Second->Destroy();
	// The fallback needs no frame step: as soon as the target is destroyed, the controller views
	// itself again.
	EXPECT_EQ(Controller->GetViewTarget(), Controller);

	Controller->SetViewTargetWithParams(First);
	Controller->SetViewTargetWithParams(nullptr);
	EXPECT_EQ(Controller->GetViewTarget(), Controller);
}
}
