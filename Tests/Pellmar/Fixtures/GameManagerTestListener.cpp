/*
 * Turns what a game manager broadcasts into arrays and a counter that can be read afterwards.
 * Listen has to run before the broadcasts of interest, since a delegate does not replay earlier
 * ones. The handlers append values in order of arrival, and the two beat handlers also write to a
 * log that several listeners may share.
 */
#include "GameManagerTestListener.h"

#include "Engine/Engine.h"
#include "Gameplay/GameManager.h"

void UGameManagerTestListener::Listen(AGameManager& Manager)
{
	Manager.PreOnHeartBeat.AddDynamic(this, &UGameManagerTestListener::OnPreHeartBeat);
	Manager.OnHeartBeat.AddDynamic(this, &UGameManagerTestListener::OnHeartBeat);
	Manager.OnScoreChanged.AddDynamic(this, &UGameManagerTestListener::OnScoreChanged);
	Manager.OnMultiplicatorChanged.AddDynamic(this, &UGameManagerTestListener::OnMultiplicatorChanged);
	Manager.OnSurviveTimeChanged.AddDynamic(this, &UGameManagerTestListener::OnSurviveTimeChanged);
	Manager.OnEndGame.AddDynamic(this, &UGameManagerTestListener::OnEndGame);
}

void UGameManagerTestListener::OnPreHeartBeat(float BeatInterval)
{
	PreHeartBeats.Add(BeatInterval);
	// Sampled inside the handler, so the count belongs to this very broadcast. Without an engine
	// object it records 0, which keeps the array as long as PreHeartBeats.
	MessagesAtPreHeartBeat.Add(GEngine ? GEngine->GetOnScreenMessages().Num() : 0);
	if (SharedLog)
	{
		SharedLog->Add(Label + " Pre");
	}
}

void UGameManagerTestListener::OnHeartBeat(float BeatInterval)
{
	HeartBeats.Add(BeatInterval);
	if (SharedLog)
	{
		SharedLog->Add(Label + " Beat");
	}
}

void UGameManagerTestListener::OnScoreChanged(int32 NewScore)
{
	Scores.Add(NewScore);
}

void UGameManagerTestListener::OnMultiplicatorChanged(float NewMultiplicator)
{
	Multiplicators.Add(NewMultiplicator);
}

void UGameManagerTestListener::OnSurviveTimeChanged(float NewSurviveTime)
{
	SurviveTimes.Add(NewSurviveTime);
}

void UGameManagerTestListener::OnEndGame()
{
	++EndGames;
}
