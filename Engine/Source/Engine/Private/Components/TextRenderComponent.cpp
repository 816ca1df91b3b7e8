/*
 * Defines the text component's constructors, which add nothing to the base's.
 */
#include "Components/TextRenderComponent.h"

UTextRenderComponent::UTextRenderComponent() = default;

UTextRenderComponent::UTextRenderComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
