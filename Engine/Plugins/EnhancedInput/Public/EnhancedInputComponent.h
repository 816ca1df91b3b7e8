#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "Templates/MethodOrFunction.h"
#include "UObject/WeakObjectPtr.h"

#include <functional>
#include <type_traits>

#include "EnhancedInputComponent.generated.h"

class UFunction;
class UInputAction;

// A handler bound to one moment of one input action.
struct FEnhancedInputActionEventBinding
{
	const UInputAction* Action = nullptr;
	ETriggerEvent TriggerEvent = ETriggerEvent::Started;
	// The handler runs only while this object lives.
	FWeakObjectPtr Object;
	TMethodOrFunction<void(const FInputActionValue&)> Handler;
};

// An input component whose handlers are bound to input actions rather than to keys.
UCLASS()
class ENHANCEDINPUT_API UEnhancedInputComponent : public UInputComponent
{
	GENERATED_BODY()

public:
	UEnhancedInputComponent();
	explicit UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer);
	virtual ~UEnhancedInputComponent() override;

	// Binding the same handler twice makes it run twice. Without an action or an object there is
	// nothing to bind.
	template <class UserClass>
	void BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
		void (UserClass::*Func)(const FInputActionValue&))
	{
		static_assert(std::is_base_of_v<UObject, UserClass>, "Input handlers belong to objects");
		if (!Action || !Object)
		{
			return;
		}
		ActionEventBindings.Add({Action, TriggerEvent, FWeakObjectPtr(Object), {Object, Func}});
	}

	// Binds Object's function of that name, which takes the action's value or nothing, as content
	// handles an action. A function Object does not have, or that takes other parameters, binds nothing.
	void BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UObject* Object, FName FunctionName);
	// True for a function that can handle an action: it takes the action's value, or nothing.
	static bool CanHandleAction(const UFunction* Function);

	// Runs, in binding order, every live handler bound to that moment of the action. Handlers bound
	// while these run first run at the next trigger.
	void TriggerActionEvent(const UInputAction* Action, ETriggerEvent TriggerEvent, const FInputActionValue& Value) const;

	// Made for an object, the component binds the input action events of the object's content class.
	virtual void PostInitProperties() override;

private:
	TArray<FEnhancedInputActionEventBinding> ActionEventBindings;
};
