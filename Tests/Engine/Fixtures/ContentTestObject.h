#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ContentTestObject.generated.h"

// A native parent of content classes: tunable properties and overridable events whose native bodies
// leave a trace in Log.
UCLASS(config=Game)
class UContentTestObject : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Health = 3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 1.5f;

	UPROPERTY(EditAnywhere)
	FString Label = TEXT("Native");

	UPROPERTY(EditAnywhere)
	FVector Offset = FVector(1.0, 2.0, 3.0);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void PlayAnim(bool bIsHitAnim);

	// Health times the points, plus the offset's X.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 ScoreFor(int32 Points, const FVector& Where) const;

	// Callable, but not an event: content cannot override it.
	UFUNCTION(BlueprintCallable)
	void ClearLog();

	virtual void PlayAnim_Implementation(bool bIsHitAnim);
	virtual int32 ScoreFor_Implementation(int32 Points, const FVector& Where) const;

	mutable TArray<FString> Log;
};
