#include "EnhancedInputComponent.h"

UEnhancedInputComponent::UEnhancedInputComponent() = default;

UEnhancedInputComponent::UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UEnhancedInputComponent::~UEnhancedInputComponent() = default;

void UEnhancedInputComponent::TriggerActionEvent(const UInputAction* Action, ETriggerEvent TriggerEvent,
	const FInputActionValue& Value) const
{
	// A copy: a handler may bind more handlers, or tear this component down.
	const TArray<FEnhancedInputActionEventBinding> Bindings = ActionEventBindings;
	for (const FEnhancedInputActionEventBinding& Binding : Bindings)
	{
		if (Binding.Action == Action && Binding.TriggerEvent == TriggerEvent && Binding.Object.IsValid())
		{
			Binding.Handler(Value);
		}
	}
}
