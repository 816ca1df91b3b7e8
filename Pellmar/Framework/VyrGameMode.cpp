/*
 * Sets no default classes here; construction goes straight to the engine's base.
 */
#include "Framework/VyrGameMode.h"

AVyrGameMode::AVyrGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrGameMode::~AVyrGameMode() = default;
