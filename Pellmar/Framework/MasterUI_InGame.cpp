/*
 * Builds on the shared widget base without changing any default.
 */
#include "Framework/MasterUI_InGame.h"

UMasterUI_InGame::UMasterUI_InGame(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMasterUI_InGame::~UMasterUI_InGame() = default;
