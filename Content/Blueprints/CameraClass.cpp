#include "ContentBuilder.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Gameplay/DynamicGameplayCamera.h"

// The run's camera frames the player from the start, from behind and above it, looking up the
// bridge: the three lanes side by side and what comes down them towards the player.
void MakeCameraClass(FContentBuilder& Content)
{
	UClass* Camera = Content.NewClass(GamePaths::GameplayCamera, ADynamicGameplayCamera::StaticClass());
	Content.SetDefault(Camera, "bStartFocusOnFirstPlayer", true);
	Content.SetDefault(Camera, "TargetCameraRotation", FRotator(-35.0, 270.0, 0.0));
}
