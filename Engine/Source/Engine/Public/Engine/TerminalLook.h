#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"

// How an asset shows in the terminal view; content gives it on the asset, as it gives a mesh its
// box. A mesh fills the cells its box covers on screen with the first character of Glyph, or takes
// the one cell it stands in when the box covers none; a sprite shows all of Glyph centred where it
// stands. A material put over a mesh (an overlay) shows the mesh in its own look: there an empty
// Glyph keeps the mesh's glyph and a transparent Color keeps the mesh's colour.
struct FTerminalLook
{
	FString Glyph;
	FColor Color = FColor::White;
	// Shown for a tenth of a second of game time, hidden for the next, and so on.
	bool bBlink = false;

	bool operator==(const FTerminalLook& Other) const = default;
};
