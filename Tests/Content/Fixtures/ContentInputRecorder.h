#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputComponent.h"
#include "GameFramework/Pawn.h"
#include "ContentInputRecorder.generated.h"

class UInputAction;

// Stands in for the player pawn: binds the move and mask actions it is given, as the pawn does, and
// records every value that reaches them.
UCLASS()
class AContentInputRecorder : public APawn
{
	GENERATED_BODY()

public:
	virtual void BindPawnInputComponent(UInputComponent* PlayerInputComponent) override;

	void OnMove(const FInputActionValue& Value) { Moves.Add(Value.Get<FVector2D>()); }
	void OnMask(const FInputActionValue& Value) { Masks.Add(Value.Get<FVector2D>()); }

	const UInputAction* MoveAction = nullptr;
	const UInputAction* MaskAction = nullptr;
	TArray<FVector2D> Moves;
	TArray<FVector2D> Masks;
};
