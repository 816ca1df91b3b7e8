#pragma once

#include "CoreMinimal.h"

// World boxes around the shapes that the exact segment tests see: each shape centred on its
// component's world location and turned by its world rotation, sizes already scaled.
FBox BoxShapeBounds(const FTransform& Frame, const FVector& Extent);
FBox SphereShapeBounds(const FTransform& Frame, double Radius);
// Axis along the frame's Z; HalfHeight includes the hemispheres.
FBox CapsuleShapeBounds(const FTransform& Frame, double Radius, double HalfHeight);
