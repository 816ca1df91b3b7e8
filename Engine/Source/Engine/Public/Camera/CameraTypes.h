#pragma once

#include "CoreMinimal.h"
#include "CameraTypes.generated.h"

// How a camera projects the world onto the view.
UENUM(BlueprintType)
enum class ECameraProjectionMode : uint8
{
	Perspective,
	Orthographic,
};
