/*
 * The handler's whole work is one addition to a member.
 */
#include "BenchmarkListener.h"

void UBenchmarkListener::OnBeat(float BeatInterval)
{
	Total += BeatInterval;
}
