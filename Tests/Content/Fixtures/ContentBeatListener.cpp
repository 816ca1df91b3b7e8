/*
 * Stamps each call with World's clock, so World must be set first.
 */
#include "ContentBeatListener.h"

#include "Engine/World.h"

void UContentBeatListener::OnHeartBeat(float BeatInterval)
{
	BeatTimes.Add(World->WorldClockSeconds);
}

void UContentBeatListener::OnEndGame()
{
	EndTimes.Add(World->WorldClockSeconds);
}
