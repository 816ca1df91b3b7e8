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
		TMethodOrFunction<void(const FInputActionValue&)>(
			[Object, Function](const FInputActionValue& Value)
			{
				// A handler without parameters reads nothing of the block.
				TParamBlock<void, FInputActionValue> Block(Value);
				Object->ProcessScriptEvent(Function, Block.Data());
			})});
}

void UEnhancedInputComponent::TriggerActionEvent(const UInputAction* Action, ETriggerEvent TriggerEvent,
	const FInputActionValue& Value) const
{
	// By index, up to the bindings made so far: a handler may bind more handlers, which moves the
	// list. Bindings are never removed, and a component torn down by a handler keeps its memory
	// until the frame is over.
	const int32 NumBindings = ActionEventBindings.Num();
	for (int32 Index = 0; Index < NumBindings; ++Index)
	{
		const FEnhancedInputActionEventBinding& Binding = ActionEventBindings[Index];
		if (Binding.Action == Action && Binding.TriggerEvent == TriggerEvent && Binding.Object.IsValid())
		{
			// A copy, which allocates nothing: the call may move the list, and the handler with it.
			const TMethodOrFunction<void(const FInputActionValue&)> Handler = Binding.Handler;
			Handler(Value);
		}
	}
}
