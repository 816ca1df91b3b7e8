/*
 * Forwards construction to the shared controller and adds no input setup here.
 */
#include "Framework/CustomPlayerController_InGame.h"

ACustomPlayerController_InGame::ACustomPlayerController_InGame(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ACustomPlayerController_InGame::~ACustomPlayerController_InGame() = default;
