/*
 * Makes the two heart sprites, held and lost, and gives each its terminal text and colour; one for
 * which NewAsset returns null is skipped.
 */
#include "ContentBuilder.h"
#include "Engine/TerminalLook.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "PaperSprite.h"

void MakeDisplayAssets(FContentBuilder& Content)
{
	if (UPaperSprite* Held = Content.NewAsset<UPaperSprite>(GamePaths::HeartSprite))
	{
		Held->TerminalLook = FTerminalLook{"<3", FColor::Red};
	}
	if (UPaperSprite* Lost = Content.NewAsset<UPaperSprite>(GamePaths::LostHeartSprite))
	{
		Lost->TerminalLook = FTerminalLook{"</3", FColor(128, 128, 128)};
	}
}
