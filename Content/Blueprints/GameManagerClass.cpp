#include "ContentBuilder.h"
#include "Engine/World.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Gameplay/GameManager.h"
#include "Sound/SoundBase.h"
#include "UObject/SoftObjectPtr.h"

void MakeGameManagerClass(FContentBuilder& Content)
{
	UClass* GameManager = Content.NewClass(GamePaths::GameManager, AGameManager::StaticClass());
	Content.SetDefault(GameManager, "MusicBase", Content.Find<USoundBase>(GamePaths::Music));
	Content.SetDefault(GameManager, "TransitionSoundBase", Content.Find<USoundBase>(GamePaths::TransitionSound));
	Content.SetDefault(GameManager, "StartComboSoundClass", TObjectPtr<USoundBase>(Content.Find<USoundBase>(GamePaths::ComboSound)));
	Content.SetDefault(GameManager, "EndComboSoundClass", TObjectPtr<USoundBase>(Content.Find<USoundBase>(GamePaths::ComboBreakSound)));
	Content.SetDefault(GameManager, "MainMenuLevel",
		TSoftObjectPtr<UWorld>(FContentBuilder::ObjectPath(GamePaths::MainMenuMap)));
}
