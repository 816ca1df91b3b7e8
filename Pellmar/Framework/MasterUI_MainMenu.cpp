/*
 * Forwards the object initializer to the shared widget base, nothing more.
 */
#include "Framework/MasterUI_MainMenu.h"

UMasterUI_MainMenu::UMasterUI_MainMenu(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMasterUI_MainMenu::~UMasterUI_MainMenu() = default;
