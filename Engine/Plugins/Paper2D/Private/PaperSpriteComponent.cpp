/*
 * Constructs the sprite component and swaps the sprite it shows.
 */
#include "PaperSpriteComponent.h"

#include "PaperSprite.h"

UPaperSpriteComponent::UPaperSpriteComponent() = default;

UPaperSpriteComponent::UPaperSpriteComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UPaperSpriteComponent::SetSprite(UPaperSprite* NewSprite)
{
	// Setting the same sprite again, or null over null, reports no change.
	if (SourceSprite.Get() == NewSprite)
	{
		return false;
	}
	SourceSprite = NewSprite;
	return true;
}
