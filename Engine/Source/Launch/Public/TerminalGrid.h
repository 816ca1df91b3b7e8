#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"

// One character cell of the terminal view.
struct FTerminalCell
{
	char32_t Glyph = U' ';
	FColor Color = FColor::White;

	bool operator==(const FTerminalCell& Other) const = default;
};

// What the terminal view shows: rows of cells, the top row first, each row left to right. Writes
// outside the grid are dropped, so whatever projects off the screen is simply not seen.
class LAUNCH_API FTerminalGrid
{
public:
	FTerminalGrid() = default;
	FTerminalGrid(int32 InWidth, int32 InHeight) { Reset(InWidth, InHeight); }

	// Blank cells, Width by Height; a size below zero counts as zero.
	void Reset(int32 InWidth, int32 InHeight);

	int32 GetWidth() const { return Width; }
	int32 GetHeight() const { return Height; }
	bool Contains(int32 Column, int32 Row) const { return Column >= 0 && Column < Width && Row >= 0 && Row < Height; }

	// Blank outside the grid.
	FTerminalCell Get(int32 Column, int32 Row) const;
	void Put(int32 Column, int32 Row, const FTerminalCell& Cell);
	// Text's characters from Column on, one per cell.
	void PutText(int32 Column, int32 Row, const FString& Text, FColor Color);
	// The glyphs of a row, as UTF-8 text; empty outside the grid.
	FString RowText(int32 Row) const;

private:
	int32 Width = 0;
	int32 Height = 0;
	TArray<FTerminalCell> Cells;
};

// The characters of UTF-8 text; a byte that starts no well-formed character reads as U+FFFD.
LAUNCH_API TArray<char32_t> DecodeUtf8(const FString& Text);
LAUNCH_API FString EncodeUtf8(char32_t Character);
