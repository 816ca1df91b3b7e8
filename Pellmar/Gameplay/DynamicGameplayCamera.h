#pragma once

#include "Camera/CameraTypes.h"
#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"
#include "DynamicGameplayCamera.generated.h"

class UCameraComponent;
class USpringArmComponent;

// The run's camera. It becomes the first player's view as play begins, then on a timer of its own
// keeps a fixed rotation and eases towards the actors it is given to frame: towards their centre,
// never below 80 units, with an arm as long as they spread. Content decides what it frames.
UCLASS()
class PELLMAR_API ADynamicGameplayCamera : public AActor
{
	GENERATED_BODY()

public:
	ADynamicGameplayCamera();
	virtual ~ADynamicGameplayCamera() override;

	virtual void BeginPlay() override;

	// Appends the actor, even null or already listed: an actor listed twice weighs twice.
	UFUNCTION(BlueprintCallable)
	void AddTargetActor(AActor* NewTargetActor);

	UFUNCTION(BlueprintCallable)
	void ClearTarget();

	// The camera's place, or the actor's own when content took the camera away.
	UFUNCTION(BlueprintPure)
	FVector GetCurrentCameraLocation() const;

	UFUNCTION(BlueprintPure)
	FRotator GetCurrentCameraRotation() const;

	// Null outside the list.
	UFUNCTION(BlueprintPure)
	AActor* GetTargetActor(int32 Index) const;

	UFUNCTION(BlueprintPure)
	FVector GetTargetCameraLocation() const;

	// Removes every entry of the actor.
	UFUNCTION(BlueprintCallable)
	void RemoveTargetActor(AActor* TargetActorToRemove);

	// Where the camera rests while it frames nothing; the next update heads there.
	UFUNCTION(BlueprintCallable)
	void SetTargetCameraLocation(FVector NewTargetCameraLocation);

	// One step of the framing; the update timer calls it every CameraRateUpdate seconds.
	UFUNCTION(BlueprintCallable)
	void UpdateCamera();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<USpringArmComponent> SpringArmComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UCameraComponent> CameraComponent;

	// The update period, and the time step of every easing whatever time really passed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	float CameraRateUpdate = 0.005f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	float CameraInterpSpeed = 5.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	FVector TargetCameraLocation = FVector(-50.0, -600.0, 0.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	FRotator TargetCameraRotation = FRotator(-45.0, 210.0, 0.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	TArray<TObjectPtr<AActor>> TargetActor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	float TargetFOV = 90.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	float TargetOrthoWidth = 800.0f;

	// The arm's length at start and while the camera frames nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	float TargetDistance = 1800.0f;

	// Shortest (X) and longest (Y) arm while the camera frames actors; X wins when they cross.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	FVector2D CameraDistanceLimits = FVector2D(800.0, 3000.0);

	// Frames the first player's pawn from shortly after the start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	bool bStartFocusOnFirstPlayer = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta=(ExposeOnSpawn=true))
	ECameraProjectionMode ProjectionMode = ECameraProjectionMode::Orthographic;

	FTimerHandle UpdateCameraTimerHandle;

private:
	void StartFocusOnFirstPlayer();
	// The arm's goal while it frames actors: twice their spread from the centre, within the limits.
	float FramingArmLength(const FVector& Centre) const;
};
