#include "ContentBuilder.h"
#include "Engine/World.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Gameplay/GameManager.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
// As long as the music's fade at the end of a run.
constexpr float ReturnDelaySeconds = 2.0f;

// The map a level reference names: "/Game/Maps/MainMenu.MainMenu" is the map "/Game/Maps/MainMenu".
FName MapOf(const TSoftObjectPtr<UWorld>& Level)
{
	const FString& Path = Level.ToString();
	const int32 Dot = Path.Find(".");
	return FName(*(Dot == INDEX_NONE ? Path : Path.Left(Dot)));
}

// Once the run has ended and the music has faded out, back to the menu the manager names.
void ReturnToMainMenu(UObject* Self)
{
	AGameManager* Manager = Cast<AGameManager>(Self);
	if (!Manager)
	{
		return;
	}
	FTimerHandle Delay;
	Manager->ActorTimerManagerAccessor().SetTimer(Delay,
		[Weak = TWeakObjectPtr<AGameManager>(Manager)]()
		{
			if (const AGameManager* Live = Weak.Get())
			{
				UGameplayStatics::OpenLevel(Live, MapOf(Live->MainMenuLevel));
			}
		},
		ReturnDelaySeconds);
}
}

void MakeGameManagerClass(FContentBuilder& Content)
{
	UClass* GameManager = Content.NewClass(GamePaths::GameManager, AGameManager::StaticClass());
	Content.SetDefault(GameManager, "MusicBase", Content.Find<USoundBase>(GamePaths::Music));
	Content.SetDefault(GameManager, "TransitionSoundBase", Content.Find<USoundBase>(GamePaths::TransitionSound));
	Content.SetDefault(GameManager, "StartComboSoundClass", TObjectPtr<USoundBase>(Content.Find<USoundBase>(GamePaths::ComboSound)));
	Content.SetDefault(GameManager, "EndComboSoundClass", TObjectPtr<USoundBase>(Content.Find<USoundBase>(GamePaths::ComboBreakSound)));
	Content.SetDefault(GameManager, "MainMenuLevel", TSoftObjectPtr<UWorld>(FContentBuilder::ObjectPath(GamePaths::MainMenuMap)));
	Content.AddFunction<>(GameManager, "ReturnToMainMenu", {}, &ReturnToMainMenu);
}
