/*
 * Defines how an APlayerState is constructed and destroyed, with no further behaviour.
 */
#include "GameFramework/PlayerState.h"

APlayerState::APlayerState() = default;

APlayerState::APlayerState(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

APlayerState::~APlayerState() = default;
