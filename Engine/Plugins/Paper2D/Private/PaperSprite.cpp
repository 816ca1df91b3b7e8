/*
 * Defines the sprite asset's constructors, which leave the members at their defaults.
 */
#include "PaperSprite.h"

UPaperSprite::UPaperSprite() = default;

UPaperSprite::UPaperSprite(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
