#pragma once

// Forward declarations of the math types, for headers that only pass them around by reference.
struct FMath;
struct FVector;
struct FVector2D;
struct FRotator;
struct FQuat;
struct FTransform;
struct FBox;
struct FColor;
struct FLinearColor;
