#pragma once

#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "CameraComponent.generated.h"

// A point of view, looking along its forward axis. Nothing is rendered: front ends read the view
// from where the camera stands and from these values.
UCLASS()
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent();
	explicit UCameraComponent(const FObjectInitializer& ObjectInitializer);

	void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }

	// Horizontal field of view in degrees, in perspective.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float FieldOfView = 90.0f;

	// Width of the view in world units, in orthographic projection.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float OrthoWidth = 512.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ECameraProjectionMode ProjectionMode = ECameraProjectionMode::Perspective;

	// Looks where the owning pawn's controller looks instead of following its parent.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUsePawnControlRotation = false;
};
