/*
 * Defines the key constants and answers which keys exist. The list that GetAllKeys builds is the
 * one IsKnownKey searches, so both agree on the set.
 */
#include "InputCoreTypes.h"

#include <initializer_list>

const FKey EKeys::A("A"), EKeys::B("B"), EKeys::C("C"), EKeys::D("D"), EKeys::E("E"), EKeys::F("F"), EKeys::G("G"),
	EKeys::H("H"), EKeys::I("I"), EKeys::J("J"), EKeys::K("K"), EKeys::L("L"), EKeys::M("M"), EKeys::N("N"),
	EKeys::O("O"), EKeys::P("P"), EKeys::Q("Q"), EKeys::R("R"), EKeys::S("S"), EKeys::T("T"), EKeys::U("U"),
	EKeys::V("V"), EKeys::W("W"), EKeys::X("X"), EKeys::Y("Y"), EKeys::Z("Z");
const FKey EKeys::Zero("Zero"), EKeys::One("One"), EKeys::Two("Two"), EKeys::Three("Three"), EKeys::Four("Four"),
	EKeys::Five("Five"), EKeys::Six("Six"), EKeys::Seven("Seven"), EKeys::Eight("Eight"), EKeys::Nine("Nine");
const FKey EKeys::Left("Left"), EKeys::Up("Up"), EKeys::Right("Right"), EKeys::Down("Down");
const FKey EKeys::SpaceBar("SpaceBar"), EKeys::Enter("Enter"), EKeys::Escape("Escape");

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	// Whatever the caller's array held is dropped, so the result is just this list.
	OutKeys.Reset();
	// A key constant defined above must be listed here as well, or IsKnownKey answers false for
	// it.
	for (const FKey* Key : {&A, &B, &C, &D, &E, &F, &G, &H, &I, &J, &K, &L, &M, &N, &O, &P, &Q, &R, &S, &T, &U, &V,
			 &W, &X, &Y, &Z, &Zero, &One, &Two, &Three, &Four, &Five, &Six, &Seven, &Eight, &Nine, &Left, &Up, &Right,
			 &Down, &SpaceBar, &Enter, &Escape})
	{
		OutKeys.Add(*Key);
	}
}

bool EKeys::IsKnownKey(FKey Key)
{
	TArray<FKey> Keys;
	GetAllKeys(Keys);
	// An invalid key is refused before the list is searched.
	return Key.IsValid() && Keys.Contains(Key);
}
