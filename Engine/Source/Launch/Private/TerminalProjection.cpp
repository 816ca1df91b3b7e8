/*
 * Finds the view of the first player and projects world points onto the terminal grid. The view
 * comes from an active camera on the view target, or else from the target itself. ProjectToGrid
 * gives fractional positions and does not reject points behind the view; callers test the depth
 * with IsInFrontOfView.
 */
#include "TerminalProjection.h"

#include "Camera/CameraComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Field of view wider than this would flip the picture.
constexpr double MaxFieldOfView = 170.0;
constexpr double MinFieldOfView = 1.0;

FTerminalView ViewFromTransform(const FTransform& Transform)
{
	FTerminalView View;
	View.Location = Transform.GetLocation();
	View.Forward = Transform.GetRotation().GetForwardVector();
	View.Right = Transform.GetRotation().GetRightVector();
	View.Up = Transform.GetRotation().GetUpVector();
	return View;
}

const UCameraComponent* ActiveCamera(const AActor* Target)
{
	// The first active camera in component order is used.
	for (const UActorComponent* Component : Target->GetComponents())
	{
		const UCameraComponent* Camera = Cast<UCameraComponent>(Component);
		if (IsValid(Camera) && Camera->IsActive())
		{
			return Camera;
		}
	}
	return nullptr;
}
}

FTerminalView FindTerminalView(const UWorld* World)
{
	const APlayerController* Controller = World ? WorldFirstPlayerController(World) : nullptr;
	const AActor* Target = Controller ? Controller->GetViewTarget() : nullptr;
	if (!IsValid(Target))
	{
		return FTerminalView();
	}
	const UCameraComponent* Camera = ActiveCamera(Target);
	if (!Camera)
	{
		// Without a camera, projection mode, field of view and width keep the defaults of
		// FTerminalView.
		return ViewFromTransform(Target->GetActorTransform());
	}
	FTerminalView View = ViewFromTransform(Camera->GetComponentTransform());
	View.ProjectionMode = Camera->ProjectionMode;
	View.FieldOfView = Camera->FieldOfView;
	View.OrthoWidth = Camera->OrthoWidth;
	return View;
}

FGridPoint ProjectToGrid(const FTerminalView& View, int32 Width, int32 Height, const FVector& Point)
{
	const FVector Offset = Point - View.Location;
	// The dot product gives the distance along the view direction, negative behind the view.
	const double Depth = Offset | View.Forward;
	// Cells per world unit across, at the depth of the point.
	double Scale = 0.0;
	if (View.ProjectionMode == ECameraProjectionMode::Orthographic)
	{
		// A width of 0 or less gives scale 0, which puts every point at the centre and avoids a
		// division by zero.
		Scale = View.OrthoWidth > 0.f ? Width / static_cast<double>(View.OrthoWidth) : 0.0;
	}
	else
	{
		const double Fov = std::clamp(static_cast<double>(View.FieldOfView), MinFieldOfView, MaxFieldOfView);
		// Pi / 360 halves the angle and turns degrees into radians. At 90 degrees and depth 100
		// the half width is 100, so 80 columns span 200 units, 0.4 cells per unit. The near plane
		// keeps the divisor above zero for points at or behind the view.
		const double HalfWidthAtDepth = std::max(Depth, TerminalNearPlane) * std::tan(Fov * std::numbers::pi / 360.0);
		Scale = Width / (2.0 * HalfWidthAtDepth);
	}
	// Rows count downwards, so up is subtracted; the aspect allows for cells that are not square.
	return {
		Width / 2.0 + (Offset | View.Right) * Scale,
		Height / 2.0 - (Offset | View.Up) * Scale / TerminalCellAspect,
		Depth,
	};
}

bool IsInFrontOfView(const FTerminalView& View, double Depth)
{
	return View.ProjectionMode == ECameraProjectionMode::Orthographic ? Depth >= 0.0 : Depth >= TerminalNearPlane;
}
