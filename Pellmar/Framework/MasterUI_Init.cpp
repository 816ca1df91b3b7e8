/*
 * Leaves construction to the shared widget base and adds no state.
 */
#include "Framework/MasterUI_Init.h"

UMasterUI_Init::UMasterUI_Init(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMasterUI_Init::~UMasterUI_Init() = default;
