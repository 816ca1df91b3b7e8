/*
 * Constructs through the shared game mode and overrides none of its defaults.
 */
#include "Framework/VyrGameMode_IG.h"

AVyrGameMode_IG::AVyrGameMode_IG(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrGameMode_IG::~AVyrGameMode_IG() = default;
