/*
 * Turns a mask input into a colour and an attack, then judges and scores the hit. Mask sets
 * CurrentMask before it calls TryFire, because the attack only affects an actor whose GetEnemyType
 * equals that colour. TryFire opens the perfect window, bTimeMove, before it applies the damage,
 * so that OnHitFeedback can already read the verdict when the victim reports back.
 */
#include "Gameplay/Players.h"

#include "Collision/WorldCollision.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"
#include "UObject/Class.h"

namespace
{
// The attack: a trace starting a little in front of the pawn, at chest height, along -Y.
constexpr double AttackStartAhead = 36.5;
constexpr double AttackHeight = 50.0;
// With the pawn at the origin the trace runs from Y -36.5 to Y -146 at height 50, and its middle
// lies at Y -91.25.
constexpr double AttackLength = 109.5;
constexpr float AttackDamage = 10.0f;
constexpr int32 PerfectKillPoints = 200;
constexpr int32 NiceKillPoints = 100;
constexpr float PerfectMultiplicatorStep = 0.25f;
constexpr float MessageSeconds = 2.0f;

void ShowDevelopmentMessage(const FColor& Color, const FString& Message)
{
	if (GEngine)
	{
		// Key -1 adds a new line each time instead of replacing an earlier message.
		GEngine->AddOnScreenDebugMessage(-1, MessageSeconds, Color, Message);
	}
}

// Right is Red, up or down Yellow, left Pink; anything else counts as Red.
EMaskType MaskFromInput(double X, double Y)
{
	// The order of the exact tests settles diagonals: (1, 1) gives Red, but (-1, 1) gives Yellow
	// because up and down are tested before left.
	if (X == 1.0)
	{
		return EMaskType::Red;
	}
	if (Y == 1.0 || Y == -1.0)
	{
		return EMaskType::Yellow;
	}
	if (X == -1.0)
	{
		return EMaskType::Pink;
	}
	return EMaskType::Red;
}
}

void APlayers::Mask(const FInputActionValue& InputActionValue)
{
	if (!bIsAlive || !Controller)
	{
		return;
	}
	const EMaskType OldMask = CurrentMask;
	CurrentMask = MaskFromInput(InputActionValue.X(), InputActionValue.Y());
	if (CurrentMask != OldMask)
	{
		// Updated only on a real change: Red, Pink, Pink leaves Red here, so the body does not end
		// up showing the head's colour.
		LastMask = OldMask;
		UpdateMeshesMask();
	}
	// Also when the colour stays: every mask input is an attack.
	OnMaskChange.BroadcastDynamicMulticast(CurrentMask);
	PlayRandomSound(SoundMaskChange);
	// Goes before the bonus below, so those points are added after a miss has reset the multiplier
	// or a perfect hit has raised it.
	TryFire(0.0f);
	if (bTimeForAction && GameManagerRef)
	{
		GameManagerRef->AddScore(PointsOnBeat);
	}
}

void APlayers::UpdateMeshesMask()
{
	// A colour without an entry leaves the mesh as it is: None has the value 3, which fails this
	// test when there are three meshes.
	if (MaskHeadMeshComponent && static_cast<int32>(CurrentMask) < MaskMeshes.Num())
	{
		MaskHeadMeshComponent->SetSkeletalMeshAsset(MaskMeshes[static_cast<int32>(CurrentMask)]);
	}
	if (MaskBodyMeshComponent && static_cast<int32>(LastMask) < MaskMeshes.Num())
	{
		MaskBodyMeshComponent->SetSkeletalMeshAsset(MaskMeshes[static_cast<int32>(LastMask)]);
	}
}

void APlayers::SetCurrentMask(EMaskType NewMask)
{
	CurrentMask = NewMask;
}

void APlayers::TryFire(float DeltaTime)
{
	const FVector Location = GetActorLocation();
	const FVector Start(Location.X, Location.Y - AttackStartAhead, Location.Z + AttackHeight);
	const FVector End(Location.X, Start.Y - AttackLength, Location.Z + AttackHeight);

	if (CurrentAnimAttackIndex >= 0 && CurrentAnimAttackIndex < AnimAttackMontages.Num())
	{
		PlayAnimMontages(AnimAttackMontages[CurrentAnimAttackIndex]);
	}
	// Cycles through the list: three montages give 0, 1, 2, 0. With an empty list the test 0 < -1
	// fails and the index stays 0.
	CurrentAnimAttackIndex = CurrentAnimAttackIndex < AnimAttackMontages.Num() - 1 ? CurrentAnimAttackIndex + 1 : 0;

	FCollisionQueryParams QueryParams;
	QueryParamsAddIgnoredActor(QueryParams, this);
	FHitResult Hit;
	if (!WorldLineTraceByChannel(ActorWorldAccessor(), Hit, Start, End, ECC_Pawn, QueryParams, FCollisionResponseParams()))
	{
		// Only a trace that meets nothing is a miss; hitting the wrong colour further down leaves
		// the multiplier alone.
		if (GameManagerRef)
		{
			GameManagerRef->ResetMultiplicator();
			ShowDevelopmentMessage(FColor::Red, TEXT("MISS!"));
		}
		OnMissTime.BroadcastDynamicMulticast();
		return;
	}

	// Only an actor of the mask's colour takes the attack; anything else stops it silently.
	AActor* HitActor = HitResultActor(Hit);
	// The interface test has to precede Execute_GetEnemyType, which asserts on an object that
	// lacks the interface.
	if (!HitActor || !HitResultComponent(Hit) ||
		!ClassImplementsInterface(HitActor->GetClass(), UInterfaceInteractionPlayerEnemy::StaticClass()) ||
		IInterfaceInteractionPlayerEnemy::Execute_GetEnemyType(HitActor) != CurrentMask)
	{
		return;
	}

	// Judged by where the actor stands, not where the trace met it, in the horizontal plane.
	const FVector MidPoint = (Start + End) * 0.5;
	const FVector HitLocation = HitActor->GetActorLocation();
	const float HitDistance = static_cast<float>(
		FMath::Sqrt(FMath::Square(HitLocation.Y - MidPoint.Y) + FMath::Square(HitLocation.X - MidPoint.X)));
	const float HalfDistance = static_cast<float>(FVector::Dist(Start, End) * 0.5);
	ShowDevelopmentMessage(FColor::Yellow, FString::Printf(TEXT("DistanceBetweenMidPointAndHit: %f"), HitDistance));
	ShowDevelopmentMessage(FColor::Yellow, FString::Printf(TEXT("HalfDistance: %f"), HalfDistance));
	// With the default threshold the limit is 54.75 * 0.16 = 8.76 units from the middle, and a
	// distance equal to the limit still counts as perfect.
	if (!(HitDistance > HalfDistance * ThresholdPerfectTime))
	{
		bTimeMove = true;
		ActorTimerManagerAccessor().ClearTimer(BeatWindowTimerHandle);
		ActorTimerManagerAccessor().SetTimer(BeatWindowTimerHandle, this, &APlayers::ResetTimeMove, TimeMoveThreshold, false);
	}

	// The victim reports the kill back while it takes the damage, so its award comes first.
	UGameplayStatics::ApplyDamage(HitActor, AttackDamage, nullptr, this, nullptr);
	if (GameManagerRef && bTimeMove)
	{
		GameManagerRef->AddMultiplicator(PerfectMultiplicatorStep);
		GameManagerRef->AddScore(PerfectKillPoints);
		ShowDevelopmentMessage(FColor::Green, TEXT("PERFECT HIT ENEMY!"));
	}
}

void APlayers::ResetTimeMove()
{
	bTimeMove = false;
}

void APlayers::OnHitFeedback_Implementation(bool EnemyType)
{
	if (!GameManagerRef)
	{
		return;
	}
	// Reads the window, not the distance, so a kill reported while an earlier perfect window is
	// open also earns 200 points instead of 100.
	if (bTimeMove)
	{
		GameManagerRef->AddMultiplicator(PerfectMultiplicatorStep);
		GameManagerRef->AddScore(PerfectKillPoints);
		OnPerfectTime.BroadcastDynamicMulticast();
	}
	else
	{
		GameManagerRef->AddScore(NiceKillPoints);
		OnNiceTime.BroadcastDynamicMulticast();
	}
}
