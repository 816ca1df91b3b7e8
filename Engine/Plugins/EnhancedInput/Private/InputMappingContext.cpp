/*
 * Stores key mappings in the order they were made, which is also the order FirePress follows when
 * a key has several.
 */
#include "InputMappingContext.h"

UInputMappingContext::UInputMappingContext() = default;

UInputMappingContext::UInputMappingContext(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UInputMappingContext::~UInputMappingContext() = default;

void UInputMappingContext::MapKey(const UInputAction* Action, FKey ToKey, const FVector2D& Value)
{
	if (Action && ToKey.IsValid())
	{
		Mappings.Add({Action, ToKey, Value});
	}
}
