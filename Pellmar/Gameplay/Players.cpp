/*
 * Keeps the pawn on one of three lanes and slides it between them. Player input and biome changes
 * both work by choosing IndexPostion; a looping timer then calls UpdatePosition, which eases the
 * actor towards that entry of Positions. BingDynamicGameManager has to run before beats or biomes
 * reach the pawn. From then on each beat opens bTimeForAction for a short time, in which a lane
 * change earns points, and each biome change rewrites the blocked lanes.
 */
#include "Gameplay/Players.h"

#include "Animation/AnimInstance.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "EnhancedInputComponent.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/SpawnerEnemy.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TimerManager.h"

namespace
{
constexpr double LaneOffsetX = 100.0;
constexpr int32 MiddleLane = 1;
// City_OneWay leaves only this lane open.
constexpr int32 OneWayLane = 0;
// A period in seconds. It is shorter than a 60 fps frame of about 0.0167 s, so the looping timer
// can fire more than once in a frame.
constexpr float SlideRate = 0.01f;
// Where OnMoveOnly places the lane for content: a little behind it and above the pawn.
constexpr double MoveOnlyOffsetY = -50.0;
constexpr double MoveOnlyOffsetZ = 50.0;
}

APlayers::APlayers()
{
	PrimaryActorTick.bCanEverTick = false;

	CustomRootSceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("CustomRootSceneComponent"));
	SetRootComponent(CustomRootSceneComponent);

	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComponent"));
	CapsuleComponent->AttachDuringConstruction(CustomRootSceneComponent);
	CapsuleComponent->SetCapsuleHalfHeight(88.f);
	CapsuleComponent->SetCapsuleRadius(34.f);
	CapsuleComponent->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	CapsuleComponent->SetCollisionObjectType(ECC_Pawn);
	// Ignoring everything comes first and the three channels below are opened afterwards; in the
	// other order this call would wipe them.
	CapsuleComponent->SetCollisionResponseToAllChannels(ECR_Ignore);
	CapsuleComponent->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Block);
	CapsuleComponent->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Block);
	CapsuleComponent->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);

	SkeletalMeshComponent = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("SkeletalMeshComponent"));
	SkeletalMeshComponent->AttachDuringConstruction(CapsuleComponent);

	// The masks are only worn: they never collide.
	MaskHeadMeshComponent = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("MaskHeadMeshComponent"));
	MaskHeadMeshComponent->AttachDuringConstruction(SkeletalMeshComponent);
	MaskHeadMeshComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	MaskHeadMeshComponent->SetCollisionResponseToAllChannels(ECR_Ignore);

	MaskBodyMeshComponent = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("MaskBodyMeshComponent"));
	MaskBodyMeshComponent->AttachDuringConstruction(SkeletalMeshComponent);
	MaskBodyMeshComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	MaskBodyMeshComponent->SetCollisionResponseToAllChannels(ECR_Ignore);

	// Has to come before Positions is filled, because the outer lanes take their height from the
	// actor's location.
	PlaceAtStart();

	const double Height = GetActorLocation().Z;
	// The order of the entries gives the lane index its meaning: MiddleLane, OneWayLane and the
	// montage choice in Move depend on it.
	Positions.Add(FVector(LaneOffsetX, 0.0, Height));
	Positions.Add(FVector(0.0, 0.0, 0.0));
	Positions.Add(FVector(-LaneOffsetX, 0.0, Height));
	bIsPositionOccupied.Add(false);
	bIsPositionOccupied.Add(false);
	bIsPositionOccupied.Add(false);
}

APlayers::~APlayers() = default;

void APlayers::BeginPlay()
{
	Super::BeginPlay();
	// Wherever the level put the pawn, the run starts on the middle lane.
	PlaceAtStart();
	// The weak pointer is only read here, not loaded. If the material is not in memory yet, no
	// instance is made and StartInvincibility shows no overlay.
	if (InvincibleMaterial.IsValid())
	{
		MaterialInstanceDynamic = NewMaterialInstanceDynamic(InvincibleMaterial.Get(), this);
	}
}

void APlayers::PlaceAtStart()
{
	SetActorLocation(FVector(0.0, 0.0, 0.0), false, nullptr, ETeleportType::None);
	// A yaw of -90 turns the forward axis from +X to -Y, the direction in which TryFire traces.
	K2_SetActorRotation(FRotator(0.0, -90.0, 0.0), false);
}

void APlayers::BindPawnInputComponent(UInputComponent* PlayerInputComponent)
{
	if (!PlayerInputComponent)
	{
		return;
	}
	// Only an enhanced input component can take these bindings; with another class the pawn gets
	// no handlers. Started fires once per press, so a held key repeats neither the move nor the
	// attack.
	UEnhancedInputComponent* EnhancedInputComponent = Cast<UEnhancedInputComponent>(PlayerInputComponent);
	if (!EnhancedInputComponent)
	{
		return;
	}
	if (MoveAction)
	{
		EnhancedInputComponent->BindAction(MoveAction, ETriggerEvent::Started, this, &APlayers::Move);
	}
	if (MaskAction)
	{
		EnhancedInputComponent->BindAction(MaskAction, ETriggerEvent::Started, this, &APlayers::Mask);
	}
}

void APlayers::Move(const FInputActionValue& InputActionValue)
{
	// Returning here leaves a slide already under way running, so a pawn that dies between lanes
	// still reaches its lane.
	if (!bIsAlive || !Controller)
	{
		return;
	}
	ActorTimerManagerAccessor().ClearTimer(MoveTimerHandle);

	const int32 OldLane = IndexPostion;
	const double X = InputActionValue.X();
	const double Y = InputActionValue.Y();
	// Only the sign counts; a positive X goes towards lane 0.
	if (X != 0.0)
	{
		const int32 Candidate = X > 0.0 ? OldLane - 1 : OldLane + 1;
		// Keeps the index on the existing lanes: from lane 0 a positive X gives -1, which becomes
		// 0 again. With no lanes at all the result is also 0, and the IsValidIndex checks reject
		// it later.
		IndexPostion = FMath::Max(FMath::Min(Candidate, Positions.Num() - 1), 0);
	}
	// Tested after X, so the middle lane wins when both axes are set. The comparison is exact: a
	// partial value such as 0.7 does nothing.
	if (Y == 1.0 || Y == -1.0)
	{
		IndexPostion = MiddleLane;
	}
	// The lane the biome forces instead is taken as it is.
	if (IsLaneBlocked(IndexPostion))
	{
		// On Plank, a positive X from lane 1 picks lane 0, which is blocked; the index returns to
		// 1 and the input counts as no lane change.
		if (CurrentBiome == EBridgeType::Plank)
		{
			IndexPostion = MiddleLane;
		}
		else if (CurrentBiome == EBridgeType::City_OneWay)
		{
			IndexPostion = OneWayLane;
		}
	}

	ActorTimerManagerAccessor().SetTimer(MoveTimerHandle, this, &APlayers::UpdatePosition, SlideRate, true);
	// Sent even when the lane stays the same. The height is the pawn's, not the lane entry's: lane
	// 2 with the pawn at Z 0 gives (-100, -50, 50).
	if (Positions.IsValidIndex(IndexPostion))
	{
		const FVector& Lane = Positions[IndexPostion];
		OnMoveOnly.BroadcastDynamicMulticast(
			FVector(Lane.X, Lane.Y + MoveOnlyOffsetY, GetActorLocation().Z + MoveOnlyOffsetZ));
	}
	// Past this point the lane has really changed, so pushing against an outer lane on the beat
	// earns nothing.
	if (IndexPostion == OldLane)
	{
		return;
	}

	const int32 MontageIndex = IndexPostion > OldLane ? 1 : 0;
	if (MontageIndex < AnimMoveMontages.Num())
	{
		PlayAnimMontages(AnimMoveMontages[MontageIndex]);
	}
	PlayRandomSound(SoundMove);
	if (bTimeForAction && GameManagerRef)
	{
		GameManagerRef->AddScore(PointsOnBeat);
	}
}

void APlayers::UpdatePosition()
{
	// The timer keeps running: a lane set by content later is joined from here.
	if (!Positions.IsValidIndex(IndexPostion))
	{
		return;
	}
	const FVector Current = GetActorLocation();
	// Only X comes from the lane; the pawn keeps its height, and Y is drawn back to 0.
	const FVector Target(Positions[IndexPostion].X, 0.0, Current.Z);
	const UWorld* World = ActorWorldAccessor();
	// VInterpTo covers the fraction delta times speed, at most 1. At speed 50, a frame of 0.01 s
	// covers half the remaining distance and one of 0.02 s lands on the target. Without a world
	// the delta is 0 and the pawn stays put.
	const float DeltaSeconds = World ? World->WorldFrameDeltaSeconds : 0.f;
	SetActorLocation(FMath::VInterpTo(Current, Target, DeltaSeconds, SmoothStep), false, nullptr,
		ETeleportType::TeleportPhysics);
}

void APlayers::OnBiomeChangeHandler(EBridgeType NewBiome)
{
	CurrentBiome = NewBiome;
	// Each flag is written anew, so no block of the previous biome survives. For three lanes Plank
	// gives true, false, false and City_OneWay gives false, true, true.
	for (int32 Lane = 0; Lane < bIsPositionOccupied.Num(); ++Lane)
	{
		switch (NewBiome)
		{
		case EBridgeType::Plank:
			bIsPositionOccupied[Lane] = Lane == 0;
			break;
		case EBridgeType::City_OneWay:
			bIsPositionOccupied[Lane] = Lane != OneWayLane;
			break;
		default:
			bIsPositionOccupied[Lane] = false;
			break;
		}
	}
	if (!IsLaneBlocked(IndexPostion))
	{
		return;
	}
	// Only those two biomes set flags above, so the lane chosen here is free. This forced move
	// plays no montage or sound and sends no OnMoveOnly.
	IndexPostion = NewBiome == EBridgeType::Plank ? MiddleLane : OneWayLane;
	RestartSlide();
}

void APlayers::BingDynamicGameManager(AGameManager* NewGameManagerRef)
{
	GameManagerRef = NewGameManagerRef;
	if (!GameManagerRef)
	{
		return;
	}
	// Nothing here removes an earlier binding, and AddDynamic expects a new pair of object and
	// function, so call this once per manager.
	GameManagerRef->PreOnHeartBeat.AddDynamic(this, &APlayers::HitTimeMove);
	if (SkeletalMeshComponent)
	{
		SkeletalMeshComponent->GlobalAnimRateScale = 1.0f;
	}
	// The bridge whose biomes block lanes is the one the spawner follows.
	const ASpawnerEnemy* Spawner = GameManagerRef->SpawnerEnemyRef;
	// Looked up once: a spawner or bridge assigned after this call is not picked up.
	if (AMoveBridge* Bridge = Spawner ? Spawner->GetMoveBridgeRef() : nullptr)
	{
		Bridge->OnBiomeChange.AddDynamic(this, &APlayers::OnBiomeChangeHandler);
	}
}

void APlayers::HitTimeMove(float DeltaTime)
{
	// With a threshold of 0.2, a beat at 10.0 s rewards inputs until about 10.2 s. A threshold of
	// zero or less sets no timer, so the window stays open.
	bTimeForAction = true;
	// Every beat restarts the window, and replaces a perfect window's pending end.
	ActorTimerManagerAccessor().SetTimer(BeatWindowTimerHandle, this, &APlayers::ResetTimeForAction, TimeMoveThreshold, false);
}

void APlayers::ResetTimeForAction()
{
	bTimeForAction = false;
}

void APlayers::PlayAnimMontages(UAnimMontage* MontageToPlay)
{
	if (!SkeletalMeshComponent || !MontageToPlay)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = SkeletalMeshComponent->GetAnimInstance())
	{
		// The last argument stops other montages of the same group, so a new move or attack cuts
		// off the one before.
		AnimInstance->Montage_Play(MontageToPlay, 1.0f, EMontagePlayReturnType::MontageLength, 0.0f, true);
	}
}

void APlayers::StopAnimMontages(UAnimMontage* MontageToStop)
{
	if (!SkeletalMeshComponent || !MontageToStop)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = SkeletalMeshComponent->GetAnimInstance())
	{
		AnimInstance->Montage_Stop(0.0f, MontageToStop);
	}
}

void APlayers::StopImmediatelyAnimMontages()
{
	if (!SkeletalMeshComponent)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = SkeletalMeshComponent->GetAnimInstance())
	{
		// Without a montage argument this stops every active montage, with no blend-out.
		AnimInstance->Montage_Stop(0.0f);
	}
}

void APlayers::PlaySound(USoundBase* SoundToPlay, float Volume)
{
	if (SoundToPlay)
	{
		// The audio component destroys itself when the sound ends, so nobody has to hold it; the
		// sound does not survive a level change.
		UGameplayStatics::SpawnSound2D(this, SoundToPlay, Volume, 1.0f, 0.0f, nullptr, false, true);
	}
}

void APlayers::PlayRandomSound(const TArray<USoundBase*>& Sounds)
{
	// An empty list has nothing to pick, and the pick then draws nothing either.
	const int32 Index = FMath::RandHelper(Sounds.Num());
	if (Sounds.IsValidIndex(Index))
	{
		PlaySound(Sounds[Index], VolumeMultiplier);
	}
}

EMaskType APlayers::GetCurrentMask() const
{
	return CurrentMask;
}

// During a slide this is already the destination, while GetActorLocation still lies between the
// lanes.
FVector APlayers::GetCurrentPosition() const
{
	return Positions.IsValidIndex(IndexPostion) ? Positions[IndexPostion] : FVector(0.0, 0.0, 0.0);
}

int32 APlayers::GetIndexPosition() const
{
	return IndexPostion;
}


void APlayers::RestartSlide()
{
	ActorTimerManagerAccessor().ClearTimer(MoveTimerHandle);
	ActorTimerManagerAccessor().SetTimer(MoveTimerHandle, this, &APlayers::UpdatePosition, SlideRate, true);
}

bool APlayers::IsLaneBlocked(int32 Lane) const
{
	// A lane without a flag of its own is free.
	return bIsPositionOccupied.IsValidIndex(Lane) && bIsPositionOccupied[Lane];
}
