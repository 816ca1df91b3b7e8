#pragma once

#include "CoreMinimal.h"
#include "InputTriggers.h"

class UClass;
class UEnhancedInputComponent;
class UInputAction;
class UObject;

// The input action events of content classes (a Blueprint's input action event nodes): each names
// an action, a moment of it and a function of the class, taking the action's value or nothing, that
// runs when it happens. An Enhanced Input component made for an object binds the events of the
// object's class and of the classes above it, the farthest first.
//
// False, and nothing is added, for a class that is not a content class, no action, or a function
// the class does not have or that takes other parameters.
ENHANCEDINPUT_API bool AddContentInputActionEvent(UClass* Class, const UInputAction* Action, ETriggerEvent TriggerEvent,
	FName FunctionName);

// What a new Enhanced Input component does for its owner.
ENHANCEDINPUT_API void BindContentInputActionEvents(UEnhancedInputComponent& Component, UObject& Owner);
