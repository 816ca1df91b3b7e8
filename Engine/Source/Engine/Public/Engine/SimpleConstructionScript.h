#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"

#include <functional>

class UClass;

// The components a content actor class adds to those of its native parent: the Blueprint's
// component tree. Every new actor of the class, or of a content subclass, gets them after its
// native constructor, in the order they were added, each among the class's other content defaults.
// A scene component attaches to the component node named Parent (a node of the class or of a
// content class above it); without a parent it becomes the actor's root when the actor has none
// yet, else it attaches to the root. Setup, when given, sets the new component's defaults (its
// mesh, its collision, its relative placement).
//
// False, and nothing is added, unless the class is a content actor class, the component class can
// be made, the name is not taken by another node of the class or the classes above it, and the
// parent is such a node holding a scene component (only scene components have a parent).
ENGINE_API bool AddContentComponentNode(UClass* ActorClass, FName Name, UClass* ComponentClass, FName ParentName,
	std::function<void(UActorComponent&)> Setup);

template <class T>
bool AddContentComponent(UClass* ActorClass, FName Name, FName ParentName = NAME_None, std::function<void(T&)> Setup = {})
{
	std::function<void(UActorComponent&)> Erased;
	if (Setup)
	{
		Erased = [Setup = std::move(Setup)](UActorComponent& Component) { Setup(static_cast<T&>(Component)); };
	}
	return AddContentComponentNode(ActorClass, Name, T::StaticClass(), ParentName, std::move(Erased));
}

// A content actor class's own defaults for a component its native parent makes (the details of an
// inherited component): Setup runs on the actor's component named ComponentName, when it is one of
// ComponentClass, as each new actor of the class or of a content subclass is made, among the class's
// other content defaults. An actor without such a component is left as it is. False, and nothing is
// kept, unless the class is a content actor class and a name, a component class and Setup are given.
ENGINE_API bool SetInheritedComponentDefaultsNode(UClass* ActorClass, FName ComponentName, UClass* ComponentClass,
	std::function<void(UActorComponent&)> Setup);

template <class T>
bool SetInheritedComponentDefaults(UClass* ActorClass, FName ComponentName, std::function<void(T&)> Setup)
{
	std::function<void(UActorComponent&)> Erased;
	if (Setup)
	{
		Erased = [Setup = std::move(Setup)](UActorComponent& Component) { Setup(static_cast<T&>(Component)); };
	}
	return SetInheritedComponentDefaultsNode(ActorClass, ComponentName, T::StaticClass(), std::move(Erased));
}
