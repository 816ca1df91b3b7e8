/*
 * Defines how an AGameStateBase is constructed and destroyed, with no further behaviour.
 */
#include "GameFramework/GameStateBase.h"

AGameStateBase::AGameStateBase() = default;

AGameStateBase::AGameStateBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AGameStateBase::~AGameStateBase() = default;
