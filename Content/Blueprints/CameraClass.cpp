#include "ContentBuilder.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Gameplay/DynamicGameplayCamera.h"

// The run's camera frames the player from the start.
void MakeCameraClass(FContentBuilder& Content)
{
	UClass* Camera = Content.NewClass(GamePaths::GameplayCamera, ADynamicGameplayCamera::StaticClass());
	Content.SetDefault(Camera, "bStartFocusOnFirstPlayer", true);
}
