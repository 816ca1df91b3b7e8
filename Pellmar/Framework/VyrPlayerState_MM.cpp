/*
 * Forwards construction to the shared player state and keeps its defaults.
 */
#include "Framework/VyrPlayerState_MM.h"

AVyrPlayerState_MM::AVyrPlayerState_MM(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AVyrPlayerState_MM::~AVyrPlayerState_MM() = default;
