#pragma once

#include "CoreMinimal.h"
#include "MetasoundOutput.h"
#include "UObject/Object.h"

#include <functional>

#include "MetaSoundTestListener.generated.h"

class UWorld;

// Receives watched output changes and records each with the world's time when it came.
UCLASS()
class UMetaSoundTestListener : public UObject
{
	GENERATED_BODY()

public:
	void OnOutputChanged(FName OutputName, const FMetaSoundOutput& Output);
	void OnOtherOutputChanged(FName OutputName, const FMetaSoundOutput& Output);

	UWorld* World = nullptr;
	TArray<FName> OutputNames;
	TArray<FMetaSoundOutput> Outputs;
	TArray<double> Times;
	int32 OtherCalls = 0;
	// Runs inside each OnOutputChanged, after the change is recorded.
	std::function<void()> WhileReporting;
};
