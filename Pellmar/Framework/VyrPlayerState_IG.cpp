/*
 * Constructs through the shared player state without adding any per-player data.
 */
#include "Framework/VyrPlayerState_IG.h"

AVyrPlayerState_IG::AVyrPlayerState_IG(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrPlayerState_IG::~AVyrPlayerState_IG() = default;
