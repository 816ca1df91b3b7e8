#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputComponent.h"
#include "GameFramework/Pawn.h"

#include "InputProbePawn.generated.h"

// Binds one action as a possessed pawn does and records each value it receives.
UCLASS()
class AInputProbePawn : public APawn
{
	GENERATED_BODY()

public:
	virtual void BindPawnInputComponent(UInputComponent* PlayerInputComponent) override
	{
		if (UEnhancedInputComponent* Enhanced = Cast<UEnhancedInputComponent>(PlayerInputComponent))
		{
			Enhanced->BindAction(ActionToBind, ETriggerEvent::Started, this, &AInputProbePawn::OnActionStarted);
		}
	}

	void OnActionStarted(const FInputActionValue& Value) { StartedValues.Add(Value.Get<FVector2D>()); }

	const UInputAction* ActionToBind = nullptr;
	TArray<FVector2D> StartedValues;
};
