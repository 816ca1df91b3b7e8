/*
 * Leaves construction to the engine's player state and sets no defaults.
 */
#include "Framework/VyrPlayerState.h"

AVyrPlayerState::AVyrPlayerState(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrPlayerState::~AVyrPlayerState() = default;
