#include "ContentBuilder.h"
#include "GameContent.h"
#include "GameContentPaths.h"

// The menu is its controller: the level places nothing, and the start key is the controller's.
void MakeMainMenuMap(FContentBuilder& Content)
{
	Content.AddMap(GamePaths::MainMenuMap, [](UWorld*) {});
}
