#include "EnhancedInputComponent.h"

#include "EnhancedInputActionDelegateBinding.h"
#include "UObject/ContentClass.h"

UEnhancedInputComponent::UEnhancedInputComponent() = default;

UEnhancedInputComponent::UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UEnhancedInputComponent::~UEnhancedInputComponent() = default;

void UEnhancedInputComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (UObject* Owner = GetOuter())
	{
		BindContentInputActionEvents(*this, *Owner);
	}
}

bool UEnhancedInputComponent::CanHandleAction(const UFunction* Function)
{
	return TContentCall<void>::Fits(Function) || TContentCall<void, FInputActionValue>::Fits(Function);
}

void UEnhancedInputComponent::BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UObject* Object,
	FName FunctionName)
{
	UFunction* Function = Object ? Object->FindFunction(FunctionName) : nullptr;
	if (!Action || !CanHandleAction(Function))
	{
		return;
	}
	ActionEventBindings.Add({Action, TriggerEvent, FWeakObjectPtr(Object),
		[Object, Function](const FInputActionValue& Value)
		{
			// A handler without parameters reads nothing of the block.
			TParamBlock<void, FInputActionValue> Block(Value);
			Object->ProcessScriptEvent(Function, Block.Data());
		}});
}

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
