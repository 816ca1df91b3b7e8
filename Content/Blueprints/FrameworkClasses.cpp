/*
 * Makes the game mode, game state, player state and player controller classes for the main menu
 * and the in-game level, each on its own C++ parent. The modes and states are bare subclasses.
 * Both controllers also get an input mapping context, and the menu's one gains a StartRun
 * function, tied to an input action, that opens the in-game map.
 */
#include "ContentBuilder.h"
#include "Framework/CustomPlayerController_InGame.h"
#include "Framework/CustomPlayerController_MainMenu.h"
#include "Framework/VyrGameMode_IG.h"
#include "Framework/VyrGameMode_MM.h"
#include "Framework/VyrGameState_IG.h"
#include "Framework/VyrGameState_MM.h"
#include "Framework/VyrPlayerState_IG.h"
#include "Framework/VyrPlayerState_MM.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InputMappingContext.h"
#include "Kismet/GameplayStatics.h"

namespace
{
// Returns the class so that a caller can add to it, as the menu's controller needs.
UClass* MakeController(FContentBuilder& Content, const TCHAR* Path, UClass* Parent, const TCHAR* MappingContextPath)
{
	UClass* Controller = Content.NewClass(Path, Parent);
	Content.SetDefault(Controller, "DefaultMappingContext",
		TObjectPtr<UInputMappingContext>(Content.Find<UInputMappingContext>(MappingContextPath)));
	return Controller;
}

// The menu's controller starts a run on its start action: the in-game level opens.
void MakeStartRun(FContentBuilder& Content, UClass* MainMenuController)
{
	// Self serves as the world context for OpenLevel; the input value is ignored.
	Content.AddFunction<FInputActionValue>(MainMenuController, "StartRun", {TEXT("Value")},
		[](UObject* Self, FInputActionValue) { UGameplayStatics::OpenLevel(Self, GamePaths::InGameMap); });
	// The handler is named by string, which must match the name given to AddFunction above.
	// Started fires as the input begins, so holding the key does not ask for the level again every
	// frame.
	Content.AddInputActionEvent(MainMenuController, Content.Find<UInputAction>(GamePaths::StartRunAction),
		ETriggerEvent::Started, "StartRun");
}
}

void MakeFrameworkClasses(FContentBuilder& Content)
{
	Content.NewClass(GamePaths::MainMenuGameMode, AVyrGameMode_MM::StaticClass());
	Content.NewClass(GamePaths::InGameGameMode, AVyrGameMode_IG::StaticClass());
	Content.NewClass(GamePaths::MainMenuGameState, AVyrGameState_MM::StaticClass());
	Content.NewClass(GamePaths::InGameGameState, AVyrGameState_IG::StaticClass());
	Content.NewClass(GamePaths::MainMenuPlayerState, AVyrPlayerState_MM::StaticClass());
	Content.NewClass(GamePaths::InGamePlayerState, AVyrPlayerState_IG::StaticClass());
	MakeStartRun(Content, MakeController(Content, GamePaths::MainMenuPlayerController,
							  ACustomPlayerController_MainMenu::StaticClass(), GamePaths::MainMenuMappingContext));
	MakeController(Content, GamePaths::InGamePlayerController, ACustomPlayerController_InGame::StaticClass(),
		GamePaths::InGameMappingContext);
}
