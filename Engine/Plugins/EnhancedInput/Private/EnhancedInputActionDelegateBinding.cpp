/*
 * Records the input events of content classes in one process-wide table and binds them to
 * components. AddContentInputActionEvent fills the table, and a component reads it once, from
 * PostInitProperties, so events added afterwards do not reach a component that already exists. The
 * table is never freed, so it lasts as long as the process.
 */
#include "EnhancedInputActionDelegateBinding.h"

#include "EnhancedInputComponent.h"
#include "UObject/ContentClass.h"

#include <unordered_map>
#include <vector>

namespace
{
struct FContentInputActionEvent
{
	const UInputAction* Action = nullptr;
	ETriggerEvent TriggerEvent = ETriggerEvent::Started;
	FName FunctionName;
};

std::unordered_map<const UClass*, std::vector<FContentInputActionEvent>>& EventsByClass()
{
	static auto* Events = new std::unordered_map<const UClass*, std::vector<FContentInputActionEvent>>();
	return *Events;
}
}

bool AddContentInputActionEvent(UClass* Class, const UInputAction* Action, ETriggerEvent TriggerEvent, FName FunctionName)
{
	if (!IsContentClass(Class) || !Action || !UEnhancedInputComponent::CanHandleAction(Class->FindFunctionByName(FunctionName)))
	{
		return false;
	}
	EventsByClass()[Class].push_back(FContentInputActionEvent{Action, TriggerEvent, FunctionName});
	return true;
}

void BindContentInputActionEvents(UEnhancedInputComponent& Component, UObject& Owner)
{
	TArray<const UClass*> Chain;
	for (const UClass* Class = Owner.GetClass(); Class; Class = Class->GetSuperClass())
	{
		// Front insertion puts the base class first; handlers run in binding order, so base events
		// run before derived ones.
		Chain.Insert(Class, 0);
	}
	for (const UClass* Class : Chain)
	{
		const auto Found = EventsByClass().find(Class);
		if (Found == EventsByClass().end())
		{
			continue;
		}
		for (const FContentInputActionEvent& Event : Found->second)
		{
			Component.BindAction(Event.Action, Event.TriggerEvent, &Owner, Event.FunctionName);
		}
	}
}
