/*
 * Lets content classes declare components that their actors receive. AddContentComponentNode
 * checks a declaration, records its name and class in NodesByClass, and adds a default-value
 * function to the actor class; run on an actor, that function builds the component through
 * MakeComponent. The record serves only to check later declarations, so a parent must be declared
 * before its children. SetInheritedComponentDefaultsNode adds a function of the same kind that
 * adjusts a component already on the actor.
 */
#include "Engine/SimpleConstructionScript.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <unordered_map>
#include <vector>

namespace
{
struct FComponentNode
{
	FName Name;
	const UClass* ComponentClass = nullptr;
};

// The nodes each content class added itself; a class sees those of the content classes above it too.
std::unordered_map<const UClass*, std::vector<FComponentNode>>& NodesByClass()
{
	static auto* Nodes = new std::unordered_map<const UClass*, std::vector<FComponentNode>>();
	return *Nodes;
}

// Searches the class itself, then each class above it, so a name taken higher up counts as taken.
// The pointer leads into a vector and does not outlive the next node added to that class.
const FComponentNode* FindNode(const UClass* ActorClass, FName Name)
{
	for (const UClass* Class = ActorClass; Class; Class = Class->GetSuperClass())
	{
		const auto Found = NodesByClass().find(Class);
		if (Found == NodesByClass().end())
		{
			continue;
		}
		for (const FComponentNode& Node : Found->second)
		{
			if (Node.Name == Name)
			{
				return &Node;
			}
		}
	}
	return nullptr;
}

UActorComponent* FindComponent(const AActor& Actor, FName Name)
{
	for (UActorComponent* Component : Actor.GetComponents())
	{
		// A component marked as garbage is passed over even when its name matches.
		if (Component->GetFName() == Name && IsValid(Component))
		{
			return Component;
		}
	}
	return nullptr;
}

bool IsContentActorClass(const UClass* Class)
{
	return IsContentClass(Class) && Class->IsChildOf(AActor::StaticClass());
}

void MakeComponent(AActor& Actor, FName Name, UClass* ComponentClass, FName ParentName,
	const std::function<void(UActorComponent&)>& Setup)
{
	UActorComponent* Component = NewObject<UActorComponent>(&Actor, ComponentClass, Name, RF_DefaultSubObject);
	if (USceneComponent* Scene = Cast<USceneComponent>(Component))
	{
		// Without a ParentName the root is the parent. On an actor with no root yet, the first
		// such scene component becomes the root and the next one attaches to it.
		USceneComponent* Parent =
			ParentName.IsNone() ? Actor.GetRootComponent() : Cast<USceneComponent>(FindComponent(Actor, ParentName));
		if (Parent)
		{
			Scene->AttachDuringConstruction(Parent);
		}
		else
		{
			Actor.SetRootComponent(Scene);
		}
	}
	if (Setup)
	{
		// Runs last, so Setup sees the component already attached or made root.
		Setup(*Component);
	}
}
}

bool AddContentComponentNode(UClass* ActorClass, FName Name, UClass* ComponentClass, FName ParentName,
	std::function<void(UActorComponent&)> Setup)
{
	// Everything is checked before anything is stored, so a refused declaration leaves no trace.
	if (!IsContentActorClass(ActorClass) || !IsValid(ComponentClass)
		|| !ComponentClass->IsChildOf(UActorComponent::StaticClass()) || ComponentClass->HasAnyClassFlags(CLASS_Abstract)
		|| Name.IsNone() || FindNode(ActorClass, Name))
	{
		return false;
	}
	if (!ParentName.IsNone())
	{
		const FComponentNode* Parent = FindNode(ActorClass, ParentName);
		// Attachment needs a scene component at both ends. The parent must itself be a declared
		// node: a component made by a native constructor is not found here.
		if (!ComponentClass->IsChildOf(USceneComponent::StaticClass()) || !Parent
			|| !Parent->ComponentClass->IsChildOf(USceneComponent::StaticClass()))
		{
			return false;
		}
	}
	NodesByClass()[ActorClass].push_back(FComponentNode{Name, ComponentClass});
	ActorClass->AddDefaultValue([Name, ComponentClass, ParentName, Setup = std::move(Setup)](UObject* Object)
		{ MakeComponent(*static_cast<AActor*>(Object), Name, ComponentClass, ParentName, Setup); });
	return true;
}

bool SetInheritedComponentDefaultsNode(UClass* ActorClass, FName ComponentName, UClass* ComponentClass,
	std::function<void(UActorComponent&)> Setup)
{
	if (!IsContentActorClass(ActorClass) || ComponentName.IsNone() || !IsValid(ComponentClass) || !Setup)
	{
		return false;
	}
	// Whether the component exists is not known at this point, so true means only that the
	// function was added. Each actor is searched when it runs, and one whose component is absent
	// or of another class is left as it is.
	ActorClass->AddDefaultValue([ComponentName, ComponentClass, Setup = std::move(Setup)](UObject* Object)
		{
			UActorComponent* Component = FindComponent(*static_cast<AActor*>(Object), ComponentName);
			if (Component && Component->IsA(ComponentClass))
			{
				Setup(*Component);
			}
		});
	return true;
}
