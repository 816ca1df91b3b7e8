/*
 * Defines how a UStreamableRenderAsset is constructed, with no further behaviour.
 */
#include "Engine/StreamableRenderAsset.h"

UStreamableRenderAsset::UStreamableRenderAsset() = default;

UStreamableRenderAsset::UStreamableRenderAsset(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
