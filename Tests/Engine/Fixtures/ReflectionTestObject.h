/*
 * Declares an object whose properties cover numbers, a bool, an enum, a struct, a string, an
 * object pointer and an array, each with different access specifiers or types, beside one method
 * that changes state and one that only reads it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "ReflectionTestObject.generated.h"

UENUM()
enum class EReflectionTestColour : uint8
{
	Blue,
	// The gap after Blue, which is 0, makes the value differ from the position in the list.
	Green = 5,
};

// One member of each shape the reflection system must describe.
UCLASS(config=Game)
class UReflectionTestObject : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Count = 3;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float Scale = 1.5f;

	UPROPERTY(EditAnywhere)
	bool bEnabled = true;

	UPROPERTY(EditAnywhere)
	EReflectionTestColour Colour = EReflectionTestColour::Green;

	UPROPERTY(EditAnywhere)
	FVector Offset = FVector(1.0, 2.0, 3.0);

	UPROPERTY(EditAnywhere)
	FString Title = TEXT("Title");

	UPROPERTY(EditAnywhere)
	TObjectPtr<UReflectionTestObject> Partner;

	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<UReflectionTestObject>> Friends;

	UFUNCTION(BlueprintCallable)
	int32 AddAndScale(int32 Amount, const FVector& Direction);

	UFUNCTION(BlueprintPure)
	float GetScale() const;

	UPROPERTY()
	int32 LastAmount = 0;

protected:
	// Protected, so C++ code outside the class hierarchy cannot name it directly.
	UPROPERTY(EditAnywhere)
	double Hidden = 0.0;
};
