/*
 * Creates the game state and brings a local player into the world. LoginLocalPlayer spawns the
 * controller, gives it its player state, player and input component, and only then a pawn, so code
 * run by possession finds them set.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/AutoPossessSubsystem.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"

AGameModeBase::AGameModeBase() = default;

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AGameModeBase::~AGameModeBase() = default;

void AGameModeBase::InitGameState()
{
	UWorld* World = ActorWorldAccessor();
	// A second call keeps the existing state.
	if (!GameState && World)
	{
		GameState = World->SpawnActor<AGameStateBase>(GameStateClass);
	}
}

APlayerController* AGameModeBase::LoginLocalPlayer(ULocalPlayer* LocalPlayer, int32 PlayerIndex)
{
	UWorld* World = ActorWorldAccessor();
	APlayerController* Controller = World ? World->SpawnActor<APlayerController>(PlayerControllerClass) : nullptr;
	if (!Controller)
	{
		return nullptr;
	}
	Controller->PlayerState = World->SpawnActor<APlayerState>(PlayerStateClass);
	Controller->SetPlayer(LocalPlayer);
	Controller->InitControllerInputComponent();

	const UAutoPossessSubsystem* Marks = World->SubsystemCollectionLookup<UAutoPossessSubsystem>();
	APawn* Pawn = Marks ? Marks->PawnMarkedForPlayer(PlayerIndex) : nullptr;
	// A pawn marked for this index is used before a default one is spawned.
	if (!Pawn)
	{
		Pawn = World->SpawnActor<APawn>(DefaultPawnClass);
	}
	// If no pawn could be spawned, Possess returns without acting and the controller is still
	// returned, without a pawn.
	Controller->Possess(Pawn);
	return Controller;
}
