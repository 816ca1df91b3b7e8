#pragma once

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "UObject/Object.h"
#include "DelegateTestListener.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FTestIntDelegate, int32, Value);

// Records the order in which its handlers run, across listeners.
UCLASS()
class UDelegateTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnValue(int32 Value);

	// Binds Other's OnValue to Source when it runs, to show when late bindings take effect.
	UFUNCTION()
	void BindOtherWhenCalled(int32 Value);

	// Destroys Other when it runs, to show that later entries of a dead object are skipped.
	UFUNCTION()
	void DestroyOtherWhenCalled(int32 Value);

	// A handler whose parameters do not fit the delegate.
	UFUNCTION()
	void OnText(FString Text);

	FString Label;
	TArray<int32> Received;
	TArray<FString>* SharedLog = nullptr;
	UDelegateTestListener* Other = nullptr;
	FTestIntDelegate* Source = nullptr;
};
