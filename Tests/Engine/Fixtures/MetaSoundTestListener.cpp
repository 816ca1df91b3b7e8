/*
 * Records each change in three parallel arrays, with time 0 if World is null, before the optional
 * WhileReporting hook runs.
 */
#include "MetaSoundTestListener.h"

#include "Engine/World.h"

void UMetaSoundTestListener::OnOutputChanged(FName OutputName, const FMetaSoundOutput& Output)
{
	OutputNames.Add(OutputName);
	Outputs.Add(Output);
	Times.Add(World ? World->WorldClockSeconds : 0.0);
	if (WhileReporting)
	{
		WhileReporting();
	}
}

void UMetaSoundTestListener::OnOtherOutputChanged(FName OutputName, const FMetaSoundOutput& Output)
{
	++OtherCalls;
}
