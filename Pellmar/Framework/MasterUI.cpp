/*
 * Passes construction on to the engine's user widget, setting no defaults.
 */
#include "Framework/MasterUI.h"

UMasterUI::UMasterUI(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMasterUI::~UMasterUI() = default;
