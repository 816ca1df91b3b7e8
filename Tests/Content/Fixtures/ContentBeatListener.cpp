#include "ContentBeatListener.h"

#include "Engine/World.h"

void UContentBeatListener::OnHeartBeat(float BeatInterval)
{
	BeatTimes.Add(World->WorldClockSeconds);
}
