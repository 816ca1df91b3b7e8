#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"

// One of a terminal's eight colours, numbered as terminals number them (red 1, green 2, blue 4 and
// their sums), in its normal or bright shade.
struct FTerminalPaletteColor
{
	uint8 Index = 7;
	bool bBright = false;

	bool operator==(const FTerminalPaletteColor& Other) const = default;
};

// The terminal colour nearest to Color: each channel of 128 or more lights its part of the index;
// a colour whose strongest channel reaches 224 is bright, and so is a grey too dark for any part,
// so that it still shows (as dark grey) on a black screen. Alpha is not looked at.
LAUNCH_API FTerminalPaletteColor NearestTerminalColor(FColor Color);
