/*
 * Holds coloured characters in a grid, stored row by row in one array, and converts between UTF-8
 * and code points. Writing outside the grid does nothing, so drawing code need not clip. Text is
 * decoded before it is placed, one code point to a cell, and encoded again when a row is read
 * back.
 */
#include "TerminalGrid.h"

#include <algorithm>

namespace
{
constexpr char32_t ReplacementCharacter = 0xFFFD;

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
int32 SequenceLength(unsigned char Lead)
{
	if (Lead < 0x80)
	{
		return 1;
	}
	if (Lead >= 0xC2 && Lead <= 0xDF)
	{
		return 2;
	}
	if (Lead >= 0xE0 && Lead <= 0xEF)
	{
		return 3;
	}
	if (Lead >= 0xF0 && Lead <= 0xF4)
	{
		return 4;
	}
	// What is left are continuation bytes 0x80 to 0xBF, 0xC0 and 0xC1, which could start only
	// overlong forms, and 0xF5 upwards, which would pass 0x10FFFF.
	return 0;
}
}

void FTerminalGrid::Reset(int32 InWidth, int32 InHeight)
{
	Width = std::max(InWidth, 0);
	Height = std::max(InHeight, 0);
	// Emptied first so that no cell keeps its content when the size stays the same.
	Cells.Empty();
	Cells.SetNum(Width * Height);
}

FTerminalCell FTerminalGrid::Get(int32 Column, int32 Row) const
{
	return Contains(Column, Row) ? Cells[Row * Width + Column] : FTerminalCell();
}

void FTerminalGrid::Put(int32 Column, int32 Row, const FTerminalCell& Cell)
{
	if (Contains(Column, Row))
	{
		Cells[Row * Width + Column] = Cell;
	}
}

void FTerminalGrid::PutText(int32 Column, int32 Row, const FString& Text, FColor Color)
{
	// The column advances past the edges too, so a text that starts left of the grid shows its
	// later characters.
	for (const char32_t Character : DecodeUtf8(Text))
	{
		Put(Column++, Row, {Character, Color});
	}
}

FString FTerminalGrid::RowText(int32 Row) const
{
	FString Text;
	// The row is tested in the loop condition, so a row outside the grid gives an empty text.
	for (int32 Column = 0; Row >= 0 && Row < Height && Column < Width; ++Column)
	{
		Text += EncodeUtf8(Cells[Row * Width + Column].Glyph);
	}
	return Text;
}

TArray<char32_t> DecodeUtf8(const FString& Text)
{
	const std::string& Bytes = Text.ToStdString();
	TArray<char32_t> Characters;
	size_t Index = 0;
	while (Index < Bytes.size())
	{
		const unsigned char Lead = static_cast<unsigned char>(Bytes[Index]);
		const int32 Length = SequenceLength(Lead);
		// The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
		// For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
		char32_t Character = Length == 1 ? Lead : static_cast<char32_t>(Lead & (0x7F >> Length));
		bool bWellFormed = Length > 0 && Index + Length <= Bytes.size();
		for (int32 Offset = 1; bWellFormed && Offset < Length; ++Offset)
		{
			const unsigned char Next = static_cast<unsigned char>(Bytes[Index + Offset]);
			bWellFormed = (Next & 0xC0) == 0x80;
			Character = (Character << 6) | (Next & 0x3F);
		}
		// Overlong three-byte forms, surrogates and four-byte forms out of range are not characters.
		bWellFormed = bWellFormed && !(Length == 3 && (Character < 0x800 || (Character >= 0xD800 && Character <= 0xDFFF)))
			&& !(Length == 4 && (Character < 0x10000 || Character > 0x10FFFF));
		Characters.Add(bWellFormed ? Character : ReplacementCharacter);
		// A bad sequence moves on by one byte, so E2 41 gives a replacement character and then
		// 'A'.
		Index += bWellFormed ? static_cast<size_t>(Length) : 1;
	}
	return Characters;
}

FString EncodeUtf8(char32_t Character)
{
	// Surrogates and values above the Unicode range have no UTF-8 form.
	if (Character > 0x10FFFF || (Character >= 0xD800 && Character <= 0xDFFF))
	{
		Character = ReplacementCharacter;
	}
	std::string Bytes;
	if (Character < 0x80)
	{
		Bytes += static_cast<char>(Character);
	}
	else if (Character < 0x800)
	{
		Bytes += static_cast<char>(0xC0 | (Character >> 6));
		Bytes += static_cast<char>(0x80 | (Character & 0x3F));
	}
	else if (Character < 0x10000)
	{
		// Splits 16 bits into 4, 6 and 6: 0x20AC becomes E2 82 AC.
		Bytes += static_cast<char>(0xE0 | (Character >> 12));
		Bytes += static_cast<char>(0x80 | ((Character >> 6) & 0x3F));
		Bytes += static_cast<char>(0x80 | (Character & 0x3F));
	}
	else
	{
		Bytes += static_cast<char>(0xF0 | (Character >> 18));
		Bytes += static_cast<char>(0x80 | ((Character >> 12) & 0x3F));
		Bytes += static_cast<char>(0x80 | ((Character >> 6) & 0x3F));
		Bytes += static_cast<char>(0x80 | (Character & 0x3F));
	}
	return FString(std::move(Bytes));
}
