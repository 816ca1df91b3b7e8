#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputComponent.h"
#include "GameFramework/Pawn.h"

#include <functional>

#include "InputTestPawn.generated.h"

// Binds one action on the input component it is given and records each value it receives.
UCLASS()
class AInputTestPawn : public APawn
{
	GENERATED_BODY()

public:
	virtual void BindPawnInputComponent(UInputComponent* PlayerInputComponent) override
	{
		GivenInputComponents.Add(PlayerInputComponent);
		if (UEnhancedInputComponent* Enhanced = Cast<UEnhancedInputComponent>(PlayerInputComponent))
		{
			Enhanced->BindAction(ActionToBind, ETriggerEvent::Started, this, &AInputTestPawn::OnActionStarted);
		}
	}

	void OnActionStarted(const FInputActionValue& Value)
	{
		StartedValues.Add(Value.Get<FVector2D>());
		if (OnStarted)
		{
			OnStarted();
		}
	}

	const UInputAction* ActionToBind = nullptr;
	TArray<UInputComponent*> GivenInputComponents;
	TArray<FVector2D> StartedValues;
	// For pawns whose memory is gone by the time the test looks.
	std::function<void()> OnStarted;
};
