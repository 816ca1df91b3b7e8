#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

#include <optional>

// What a terminal reads from the keyboard, as its screen layer decodes it.
enum class ETerminalInputKind : uint8
{
	// A printable character or a control character, in Character.
	Character,
	Left,
	Right,
	Up,
	Down,
	Enter,
	Escape,
	// The terminal changed size.
	Resize,
};

struct FTerminalInput
{
	ETerminalInputKind Kind = ETerminalInputKind::Character;
	char32_t Character = 0;

	bool operator==(const FTerminalInput& Other) const = default;
};

// The key that ends the terminal view; content maps no Q.
inline constexpr char32_t TerminalQuitCharacter = U'q';

// Q in either case.
LAUNCH_API bool IsTerminalQuit(const FTerminalInput& Input);

// The platform key of an input: letters in either case, digits, the space bar, the arrows, Enter
// (also a carriage return or line feed read as a character) and Escape. None for anything else,
// Resize included.
LAUNCH_API std::optional<FKey> TerminalInputKey(const FTerminalInput& Input);
