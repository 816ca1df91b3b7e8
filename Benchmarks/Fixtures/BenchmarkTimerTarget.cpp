/*
 * Counts calls in a member, which the timer benchmarks report as items processed.
 */
#include "BenchmarkTimerTarget.h"

void UBenchmarkTimerTarget::OnTimer()
{
	++Calls;
}
