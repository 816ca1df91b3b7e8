#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class ULocalPlayer;

// The running game, from start-up to shutdown: it outlives the worlds that are loaded one after
// another, and owns the players at this machine.
UCLASS(transient)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance();
	explicit UGameInstance(const FObjectInitializer& ObjectInitializer);
	virtual ~UGameInstance() override;

	// Adds a player at this machine, with its subsystems made.
	ULocalPlayer* CreateLocalPlayer();
	// In the order they joined; the first is player 0.
	const TArray<ULocalPlayer*>& GetLocalPlayers() const { return LocalPlayers; }

private:
	TArray<ULocalPlayer*> LocalPlayers;
};
