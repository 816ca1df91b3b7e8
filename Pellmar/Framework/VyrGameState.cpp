/*
 * Leaves construction to the engine's base game state, adding no data.
 */
#include "Framework/VyrGameState.h"

AVyrGameState::AVyrGameState(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrGameState::~AVyrGameState() = default;
