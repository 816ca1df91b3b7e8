/*
 * Translates terminal input into engine keys and recognises the request to quit. Input with no
 * matching key gives no value. The two questions are independent: 'Q' is a quit request and also
 * maps to a key, so a caller that honours quitting has to ask for it separately.
 */
#include "TerminalInput.h"

namespace
{
// Indexed by distance from 'a' or 'A', so the order must stay alphabetical: 'c' gives index 2.
// Pointers do not depend on the keys being constructed before this table.
const FKey* const LetterKeys[] = {&EKeys::A, &EKeys::B, &EKeys::C, &EKeys::D, &EKeys::E, &EKeys::F, &EKeys::G, &EKeys::H,
	&EKeys::I, &EKeys::J, &EKeys::K, &EKeys::L, &EKeys::M, &EKeys::N, &EKeys::O, &EKeys::P, &EKeys::Q, &EKeys::R,
	&EKeys::S, &EKeys::T, &EKeys::U, &EKeys::V, &EKeys::W, &EKeys::X, &EKeys::Y, &EKeys::Z};
const FKey* const DigitKeys[] = {&EKeys::Zero, &EKeys::One, &EKeys::Two, &EKeys::Three, &EKeys::Four, &EKeys::Five,
	&EKeys::Six, &EKeys::Seven, &EKeys::Eight, &EKeys::Nine};

std::optional<FKey> CharacterKey(char32_t Character)
{
	if (Character >= U'a' && Character <= U'z')
	{
		return *LetterKeys[Character - U'a'];
	}
	if (Character >= U'A' && Character <= U'Z')
	{
		// Both cases of a letter give the same key.
		return *LetterKeys[Character - U'A'];
	}
	if (Character >= U'0' && Character <= U'9')
	{
		return *DigitKeys[Character - U'0'];
	}
	switch (Character)
	{
	case U' ':
		return EKeys::SpaceBar;
	case U'\n':
	// Return may arrive as either character, depending on the terminal's mode.
	case U'\r':
		return EKeys::Enter;
	case U'\x1b':
		return EKeys::Escape;
	default:
		return std::nullopt;
	}
}
}

bool IsTerminalQuit(const FTerminalInput& Input)
{
	return Input.Kind == ETerminalInputKind::Character
		&& (Input.Character == TerminalQuitCharacter || Input.Character == U'Q');
}

std::optional<FKey> TerminalInputKey(const FTerminalInput& Input)
{
	switch (Input.Kind)
	{
	case ETerminalInputKind::Character:
		return CharacterKey(Input.Character);
	case ETerminalInputKind::Left:
		return EKeys::Left;
	case ETerminalInputKind::Right:
		return EKeys::Right;
	case ETerminalInputKind::Up:
		return EKeys::Up;
	case ETerminalInputKind::Down:
		return EKeys::Down;
	case ETerminalInputKind::Enter:
		return EKeys::Enter;
	case ETerminalInputKind::Escape:
		return EKeys::Escape;
	default:
		return std::nullopt;
	}
}
