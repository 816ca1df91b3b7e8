#pragma once

#include "Camera/CameraTypes.h"
#include "CoreMinimal.h"

class UWorld;

// A terminal's character cell is about twice as tall as it is wide.
inline constexpr double TerminalCellAspect = 2.0;

// Where the view looks from and how it projects, as a camera gives it.
struct FTerminalView
{
	FVector Location = FVector::ZeroVector;
	FVector Forward = FVector::ForwardVector;
	FVector Right = FVector::RightVector;
	FVector Up = FVector::UpVector;
	ECameraProjectionMode ProjectionMode = ECameraProjectionMode::Perspective;
	// Horizontal, in degrees, in perspective.
	float FieldOfView = 90.0f;
	// World units across the screen, in orthographic projection.
	float OrthoWidth = 512.0f;
};

// The first player's view: its controller's view target seen through the target's first active
// camera component, else from the target itself with a camera's defaults; from the origin along X
// when the world has no player controller.
LAUNCH_API FTerminalView FindTerminalView(const UWorld* World);

// A world point on a grid: Column and Row in cells from the top left corner (cell (c, r) spans
// c to c + 1 and r to r + 1), Depth along the view's forward axis.
struct FGridPoint
{
	double Column = 0.0;
	double Row = 0.0;
	double Depth = 0.0;
};

// Distance in front of a perspective view below which nothing is seen.
inline constexpr double TerminalNearPlane = 10.0;

// Projects Point onto a Width by Height grid whose centre is the view's axis. The screen's width
// spans OrthoWidth (orthographic) or the field of view (perspective); a cell's height spans
// TerminalCellAspect times its width. In perspective a point nearer than the near plane projects
// as if it stood on that plane.
LAUNCH_API FGridPoint ProjectToGrid(const FTerminalView& View, int32 Width, int32 Height, const FVector& Point);

// Whether a point at that depth is in front of the view: past the near plane in perspective, not
// behind the camera in orthographic projection.
LAUNCH_API bool IsInFrontOfView(const FTerminalView& View, double Depth);
