#include "ContentBuilder.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "PaperSprite.h"

void MakeDisplayAssets(FContentBuilder& Content)
{
	Content.NewAsset<UPaperSprite>(GamePaths::HeartSprite);
	Content.NewAsset<UPaperSprite>(GamePaths::LostHeartSprite);
}
