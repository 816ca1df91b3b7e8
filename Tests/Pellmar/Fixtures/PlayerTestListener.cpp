/*
 * Records one player's and one game manager's broadcasts twice over: arrays and counters keep the
 * values by kind, and a single text log keeps the order across both sources. FPlayerTestWorld also
 * hands the address of this log to the targets it spawns, so their hits appear between the
 * broadcasts. The listener must therefore outlive those targets' use of it.
 */
#include "PlayerTestListener.h"

#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"

void UPlayerTestListener::Listen(APlayers& Player, AGameManager& Manager)
{
	Player.OnPlayerDamage.AddDynamic(this, &UPlayerTestListener::OnPlayerDamage);
	Player.OnMaskChange.AddDynamic(this, &UPlayerTestListener::OnMaskChange);
	Player.OnLiveChange.AddDynamic(this, &UPlayerTestListener::OnLiveChange);
	Player.OnPerfectTime.AddDynamic(this, &UPlayerTestListener::OnPerfectTime);
	Player.OnNiceTime.AddDynamic(this, &UPlayerTestListener::OnNiceTime);
	Player.OnMissTime.AddDynamic(this, &UPlayerTestListener::OnMissTime);
	Player.OnMoveOnly.AddDynamic(this, &UPlayerTestListener::OnMoveOnly);
	Manager.OnScoreChanged.AddDynamic(this, &UPlayerTestListener::OnScoreChanged);
	Manager.OnMultiplicatorChanged.AddDynamic(this, &UPlayerTestListener::OnMultiplicatorChanged);
}

void UPlayerTestListener::OnPlayerDamage(int32 RemainingLives)
{
	DamagedLives.Add(RemainingLives);
	Log.Add(FString::Printf(TEXT("Damage %d"), RemainingLives));
}

void UPlayerTestListener::OnMaskChange(EMaskType NewMask)
{
	Masks.Add(NewMask);
	// Logs the enum's number, not its name, so reordering EMaskType would change these lines.
	Log.Add(FString::Printf(TEXT("Mask %d"), static_cast<int32>(NewMask)));
}

void UPlayerTestListener::OnLiveChange(int32 NewLives)
{
	Lives.Add(NewLives);
	Log.Add(FString::Printf(TEXT("Lives %d"), NewLives));
}

void UPlayerTestListener::OnPerfectTime()
{
	++Perfects;
	Log.Add(TEXT("Perfect"));
}

void UPlayerTestListener::OnNiceTime()
{
	++Nices;
	Log.Add(TEXT("Nice"));
}

void UPlayerTestListener::OnMissTime()
{
	++Misses;
	Log.Add(TEXT("Miss"));
}

void UPlayerTestListener::OnMoveOnly(FVector NewPosition)
{
	MoveOnlyPositions.Add(NewPosition);
	// The position goes to the array alone; the log line marks only when it came.
	Log.Add(TEXT("MoveOnly"));
}

void UPlayerTestListener::OnScoreChanged(int32 NewScore)
{
	Scores.Add(NewScore);
	Log.Add(FString::Printf(TEXT("Score %d"), NewScore));
}

void UPlayerTestListener::OnMultiplicatorChanged(float NewMultiplicator)
{
	Multiplicators.Add(NewMultiplicator);
	// %g drops trailing zeros: 1.5 is logged as "Multiplicator 1.5", 2.0 as "Multiplicator 2".
	Log.Add(FString::Printf(TEXT("Multiplicator %g"), NewMultiplicator));
}
