/*
 * Reduces a colour to one of eight palette entries, with a bit each for red, green and blue, and a
 * brightness flag.
 */
#include "TerminalPalette.h"

#include <algorithm>

namespace
{
constexpr uint8 LitChannel = 128;
constexpr uint8 BrightChannel = 224;
constexpr uint8 VisibleChannel = 64;
}

FTerminalPaletteColor NearestTerminalColor(FColor Color)
{
	const uint8 Index = static_cast<uint8>((Color.R >= LitChannel ? 1 : 0) | (Color.G >= LitChannel ? 2 : 0)
		| (Color.B >= LitChannel ? 4 : 0));
	const uint8 Strongest = std::max({Color.R, Color.G, Color.B});
	// Grey (100, 100, 100) sets no bit but reaches 64, so it becomes bright black and stays
	// visible.
	return {Index, Strongest >= BrightChannel || (Index == 0 && Strongest >= VisibleChannel)};
}
