/*
 * Constructs through the shared game state and adds nothing to it.
 */
#include "Framework/VyrGameState_IG.h"

AVyrGameState_IG::AVyrGameState_IG(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrGameState_IG::~AVyrGameState_IG() = default;
