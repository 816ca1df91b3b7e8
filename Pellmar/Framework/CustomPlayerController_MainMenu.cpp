/*
 * Hands the object initializer to the shared controller and sets no menu-specific defaults.
 */
#include "Framework/CustomPlayerController_MainMenu.h"

ACustomPlayerController_MainMenu::ACustomPlayerController_MainMenu(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ACustomPlayerController_MainMenu::~ACustomPlayerController_MainMenu() = default;
