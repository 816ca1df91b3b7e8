/*
 * Keeps one program-wide choice of input component class and falls back to UInputComponent while
 * none is chosen.
 */
#include "Components/InputComponent.h"

namespace
{
// Returns a reference so that the setter can write the stored pointer.
UClass*& ChosenInputComponentClass()
{
	static UClass* Class = nullptr;
	return Class;
}
}

UInputComponent::UInputComponent() = default;

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UInputComponent::~UInputComponent() = default;

UClass* DefaultInputComponentClass()
{
	UClass* Chosen = ChosenInputComponentClass();
	return Chosen ? Chosen : UInputComponent::StaticClass();
}

void SetDefaultInputComponentClass(TSubclassOf<UInputComponent> Class)
{
	ChosenInputComponentClass() = Class.Get();
}
