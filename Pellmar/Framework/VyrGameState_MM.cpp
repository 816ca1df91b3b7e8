/*
 * Passes the object initializer to the shared game state, changing no defaults.
 */
#include "Framework/VyrGameState_MM.h"

AVyrGameState_MM::AVyrGameState_MM(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrGameState_MM::~AVyrGameState_MM() = default;
