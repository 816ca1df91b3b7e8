/*
 * Creates local players with the game instance as their outer. Each is listed in LocalPlayers
 * before its subsystems initialize, so they can find it there.
 */
#include "Engine/GameInstance.h"

#include "Engine/LocalPlayer.h"
#include "UObject/UObjectGlobals.h"

UGameInstance::UGameInstance() = default;

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UGameInstance::~UGameInstance() = default;

ULocalPlayer* UGameInstance::CreateLocalPlayer()
{
	ULocalPlayer* LocalPlayer = NewObject<ULocalPlayer>(this);
	LocalPlayers.Add(LocalPlayer);
	LocalPlayer->InitializeSubsystems();
	return LocalPlayer;
}
