#pragma once

#include "Camera/CameraComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/SpringArmComponent.h"

#include "TestCameraActor.generated.h"

// A camera on a spring arm, the arm as the root, as camera actors are built.
UCLASS()
class ATestCameraActor : public AActor
{
	GENERATED_BODY()

public:
	ATestCameraActor()
	{
		Arm = CreateDefaultSubobject<USpringArmComponent>(TEXT("Arm"));
		SetRootComponent(Arm);
		Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
		Camera->AttachDuringConstruction(Arm);
	}

	USpringArmComponent* Arm = nullptr;
	UCameraComponent* Camera = nullptr;
};
