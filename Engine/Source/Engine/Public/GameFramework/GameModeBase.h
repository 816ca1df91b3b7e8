#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class ULocalPlayer;

// The rules of a level: which classes its game state, players' states, controllers and pawns
// are, and how a player joins it. One per loaded level, made from the settings.
UCLASS(config=Game, notplaceable, transient)
class ENGINE_API AGameModeBase : public AActor
{
	GENERATED_BODY()

public:
	AGameModeBase();
	explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);
	virtual ~AGameModeBase() override;

	// The engine's own classes until the settings or a subclass choose others, whichever
	// constructor a subclass calls.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<AGameStateBase> GameStateClass = AGameStateBase::StaticClass();

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APlayerState> PlayerStateClass = APlayerState::StaticClass();

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APlayerController> PlayerControllerClass = APlayerController::StaticClass();

	// None leaves a player without a pawn unless the level marks one for them.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APawn> DefaultPawnClass = APawn::StaticClass();

	// Spawns the game state, once.
	void InitGameState();
	// Spawns the player's controller and state, gives the controller the player and sets up its
	// input, then has it possess the pawn the level marks for the player, else a new pawn of
	// DefaultPawnClass. Null when the controller class cannot be spawned.
	APlayerController* LoginLocalPlayer(ULocalPlayer* LocalPlayer, int32 PlayerIndex);

	AGameStateBase* GameState = nullptr;
};
