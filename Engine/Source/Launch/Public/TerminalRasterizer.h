#pragma once

#include "CoreMinimal.h"
#include "Engine/TerminalLook.h"

class UMaterialInterface;
class UWorld;
class FTerminalGrid;

// Draws what the world shows into Grid, as a renderer would, through the view of FindTerminalView:
// every visible primitive (not hidden in game, visible, of an actor not hidden) at its world place.
// Static and skeletal meshes show their asset's look over their box, sprites their sprite's look,
// texts their text in their colour (a blank lets what is under it show); an overlay material shows
// the mesh in its look. Meshes and
// sprites go farther first (by the depth of where they stand along the view's forward axis), texts
// last, also farther first; among equals, the world's order. Grid keeps its size; its cells are
// blanked first.
LAUNCH_API void RasterizeWorld(const UWorld* World, FTerminalGrid& Grid);

// The look of a material put over a mesh: the material's own, else the nearest of its parents'
// that is not the default; the default when none is set.
LAUNCH_API FTerminalLook OverlayLook(const UMaterialInterface* Material);

// Whether a blinking look shows at that game time.
LAUNCH_API bool IsBlinkShown(double GameSeconds);
