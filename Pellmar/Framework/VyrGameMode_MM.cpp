/*
 * Forwards to the shared game mode, so its defaults hold unchanged.
 */
#include "Framework/VyrGameMode_MM.h"

AVyrGameMode_MM::AVyrGameMode_MM(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrGameMode_MM::~AVyrGameMode_MM() = default;
