/*
 * Moves a camera on a spring arm so that it either rests at a set place or follows the centre of a
 * list of actors. Begin play snaps everything to the target values, runs one update and starts a
 * repeating timer; each update then eases location, arm length and lens values a little closer to
 * their goals. The list of target actors is the switch between the two modes: empty means resting,
 * and one entry is enough for framing. Changes to the targets therefore show from the next update
 * on, without any further call.
 */
#include "Gameplay/DynamicGameplayCamera.h"

#include "Camera/CameraComponent.h"
#include "Camera/ViewTargetTransitionParams.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "TimerManager.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
// The centre of the framed actors never lies lower than this.
constexpr double MinFramingHeight = 80.0;
constexpr float StartFocusDelay = 0.1f;
}

ADynamicGameplayCamera::ADynamicGameplayCamera()
{
	// Movement comes from the timer started in BeginPlay, not from the actor's tick.
	PrimaryActorTick.bCanEverTick = false;

	SpringArmComponent = CreateDefaultSubobject<USpringArmComponent>(TEXT("SpringArmComponent"));
	// With the arm as root, the actor's location is the point looked at, and the camera sits one
	// arm length away from it.
	SetRootComponent(SpringArmComponent);
	SpringArmComponent->bUsePawnControlRotation = false;
	SpringArmComponent->ProbeChannel = ECC_Camera;

	CameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("CameraComponent"));
	CameraComponent->AttachDuringConstruction(SpringArmComponent);
	CameraComponent->bUsePawnControlRotation = false;
}

ADynamicGameplayCamera::~ADynamicGameplayCamera() = default;

void ADynamicGameplayCamera::BeginPlay()
{
	Super::BeginPlay();

	// Placed outright rather than eased, so the first view does not drift in from the spawn point.
	SetActorLocation(TargetCameraLocation, false, nullptr, ETeleportType::None);
	K2_SetActorRotation(TargetCameraRotation, false);

	if (CameraComponent)
	{
		CameraComponent->SetFieldOfView(TargetFOV);
	}
	if (CameraComponent)
	{
		CameraComponent->OrthoWidth = TargetOrthoWidth;
	}
	if (SpringArmComponent)
	{
		SpringArmComponent->TargetArmLength = TargetDistance;
	}
	if (CameraComponent)
	{
		CameraComponent->ProjectionMode = ProjectionMode;
	}

	UpdateCamera();
	// The period is read once, here: changing CameraRateUpdate later alters the easing step but
	// not how often the timer fires.
	ActorTimerManagerAccessor().SetTimer(
		UpdateCameraTimerHandle, this, &ADynamicGameplayCamera::UpdateCamera, CameraRateUpdate, true, -1.f);

	if (CameraComponent)
	{
		CameraComponent->SetActive(true, false);
	}

	if (APlayerController* PlayerController = WorldFirstPlayerController(ActorWorldAccessor()))
	{
		FViewTargetTransitionParams Cut;
		// A zero blend time switches the view at once, so the blend function and exponent below
		// have no effect.
		Cut.BlendTime = 0.f;
		Cut.BlendFunction = VTBlend_Cubic;
		Cut.BlendExp = 2.f;
		Cut.bLockOutgoing = false;
		PlayerController->SetViewTargetWithParams(this, Cut);
	}

	if (bStartFocusOnFirstPlayer)
	{
		// Nothing keeps or clears this timer, so the camera may be gone by the time it fires.
		FTimerHandle StartFocusTimerHandle;
		const TWeakObjectPtr<ADynamicGameplayCamera> WeakThis(this);
		ActorTimerManagerAccessor().SetTimer(
			StartFocusTimerHandle,
			[WeakThis]()
			{
				if (ADynamicGameplayCamera* Camera = WeakThis.Get())
				{
					Camera->StartFocusOnFirstPlayer();
				}
			},
			StartFocusDelay, false, -1.f);
	}
}

void ADynamicGameplayCamera::AddTargetActor(AActor* NewTargetActor)
{
	TargetActor.Add(NewTargetActor);
}

void ADynamicGameplayCamera::ClearTarget()
{
	// The next update starts easing back to the resting location and TargetDistance.
	TargetActor.Empty();
}

FVector ADynamicGameplayCamera::GetCurrentCameraLocation() const
{
	return CameraComponent ? CameraComponent->GetComponentLocation() : GetActorLocation();
}

FRotator ADynamicGameplayCamera::GetCurrentCameraRotation() const
{
	return CameraComponent ? CameraComponent->GetComponentRotation() : GetActorRotation();
}

AActor* ADynamicGameplayCamera::GetTargetActor(int32 Index) const
{
	return TargetActor.IsValidIndex(Index) ? TargetActor[Index].Get() : nullptr;
}

FVector ADynamicGameplayCamera::GetTargetCameraLocation() const
{
	return TargetCameraLocation;
}

void ADynamicGameplayCamera::RemoveTargetActor(AActor* TargetActorToRemove)
{
	// Passing null removes the null entries.
	TargetActor.Remove(TargetActorToRemove);
}

void ADynamicGameplayCamera::SetTargetCameraLocation(FVector NewTargetCameraLocation)
{
	TargetCameraLocation = NewTargetCameraLocation;
}

void ADynamicGameplayCamera::UpdateCamera()
{
	// Every easing steps by the update period, whatever time really passed.
	const float DeltaTime = CameraRateUpdate;
	// Rotation is set, not eased: a new TargetCameraRotation shows in full on the next update, and
	// any turn made elsewhere is undone.
	K2_SetActorRotation(TargetCameraRotation, false);

	if (TargetActor.IsEmpty())
	{
		// With the defaults a step covers 0.005 * 5 = 0.025 of the remaining distance, so 1000
		// units away it moves 25.
		SetActorLocation(FMath::VInterpTo(GetActorLocation(), TargetCameraLocation, DeltaTime, CameraInterpSpeed));
		if (SpringArmComponent)
		{
			SpringArmComponent->TargetArmLength =
				FMath::FInterpTo(SpringArmComponent->TargetArmLength, TargetDistance, DeltaTime, CameraInterpSpeed);
		}
	}
	else
	{
		// Invalid entries add nothing but still count in the divisor.
		FVector Sum = FVector::ZeroVector;
		for (const TObjectPtr<AActor>& Target : TargetActor)
		{
			if (IsValid(Target))
			{
				Sum += Target->GetActorLocation();
			}
		}
		FVector Centre = Sum * (1.0 / static_cast<double>(TargetActor.Num()));
		// Actors at heights 0 and 100 average 50, which is lifted to 80 here; the arm length below
		// is measured from the lifted centre.
		if (!(Centre.Z > MinFramingHeight))
		{
			Centre.Z = MinFramingHeight;
		}
		SetActorLocation(FMath::VInterpTo(GetActorLocation(), Centre, DeltaTime, CameraInterpSpeed));
		if (SpringArmComponent)
		{
			SpringArmComponent->TargetArmLength =
				FMath::FInterpTo(SpringArmComponent->TargetArmLength, FramingArmLength(Centre), DeltaTime, CameraInterpSpeed);
		}
	}

	if (CameraComponent)
	{
		CameraComponent->SetFieldOfView(FMath::FInterpTo(CameraComponent->FieldOfView, TargetFOV, DeltaTime, CameraInterpSpeed));
		CameraComponent->OrthoWidth = FMath::FInterpTo(CameraComponent->OrthoWidth, TargetOrthoWidth, DeltaTime, CameraInterpSpeed);
		// Orthographic views take their scale from OrthoWidth, perspective ones from the field of
		// view and arm length. Both lens values are eased in either mode, so the mode can be
		// switched during play.
		CameraComponent->ProjectionMode = ProjectionMode;
	}
}

float ADynamicGameplayCamera::FramingArmLength(const FVector& Centre) const
{
	// Stays 0 when no entry is valid, which leaves the arm at the lower limit.
	float Spread = 0.f;
	for (const TObjectPtr<AActor>& Target : TargetActor)
	{
		if (IsValid(Target))
		{
			const float Distance = static_cast<float>(FVector::Dist(Centre, Target->GetActorLocation()));
			if (Distance > Spread)
			{
				Spread = Distance;
			}
		}
	}
	// The upper limit first, so the lower one wins when the two cross.
	double ArmLength = static_cast<double>(Spread * 2.f);
	// With the default limits, two actors 1000 apart at height 80 have a spread of 500 and get an
	// arm of 1000; 300 apart they would get 300, raised to 800.
	if (ArmLength > CameraDistanceLimits.Y)
	{
		ArmLength = CameraDistanceLimits.Y;
	}
	if (ArmLength < CameraDistanceLimits.X)
	{
		ArmLength = CameraDistanceLimits.X;
	}
	return static_cast<float>(ArmLength);
}

void ADynamicGameplayCamera::StartFocusOnFirstPlayer()
{
	APlayerController* PlayerController = WorldFirstPlayerController(ActorWorldAccessor());
	// Runs once: if the first player has no pawn at that moment, nothing is added and there is no
	// second try.
	if (PlayerController && PlayerController->GetPawn())
	{
		TargetActor.Add(PlayerController->GetPawn());
	}
}
