/*
 * Passes construction to the engine's game instance and adds no startup work.
 */
#include "Framework/VyrGameInstance.h"

UVyrGameInstance::UVyrGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UVyrGameInstance::~UVyrGameInstance() = default;
