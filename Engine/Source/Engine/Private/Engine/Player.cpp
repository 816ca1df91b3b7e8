/*
 * Defines how a UPlayer is constructed and destroyed, with no further behaviour.
 */
#include "Engine/Player.h"

UPlayer::UPlayer() = default;

UPlayer::UPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UPlayer::~UPlayer() = default;
