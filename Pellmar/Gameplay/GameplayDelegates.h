/*
 * Declares the event types through which gameplay state reaches its listeners. They are dynamic,
 * so Blueprint can bind to them as well as C++, and a C++ handler must be a UFUNCTION with a
 * matching signature. The parameter names appear as pins in Blueprint events.
 */
#pragma once

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "Gameplay/ObjectType.h"
#include "GameplayDelegates.generated.h"

// The beat, the counters and the run, held by the game manager.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPreOnHeartBeat, float, BeatInterval);
// The game manager sends this straight after FPreOnHeartBeat, with the same value.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHeartBeat, float, BeatInterval);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHeartBeatIntervalChange, float, NewInterval);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSpawnersActivate, uint8, SpawnerType);
// Carries the new total, not the points just added.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnScoreChanged, int32, NewScore);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMultiplicatorChanged, float, NewMultiplicator);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSurviveTimeChanged, float, NewSurviveTime);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnEndGame);

// What happens to the player, held by the player pawn.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPlayerDamage, int32, RemainingLives);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMaskChange, EMaskType, NewMask);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLiveChange, int32, NewLives);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPerfectTime);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnNiceTime);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMissTime);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMoveOnly, FVector, NewPosition);
