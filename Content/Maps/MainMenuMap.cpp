#include "ContentBuilder.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameContent.h"
#include "GameContentPaths.h"

namespace
{
// The menu's controller stands at the origin looking along +X; its title card stands before it.
const FVector TitleLocation(300.0, 0.0, 0.0);
}

// The start key is the controller's; the level places the title card it looks at.
void MakeMainMenuMap(FContentBuilder& Content)
{
	UClass* Title = Content.FindClass(GamePaths::MenuTitle, AActor::StaticClass());
	Content.AddMap(GamePaths::MainMenuMap,
		[Title](UWorld* World)
		{
			const FTransform Transform(TitleLocation);
			World->SpawnActor(Title, &Transform);
		});
}
