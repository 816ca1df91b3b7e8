/*
 * Sets up a component that takes no part in collision and is hidden in game, whichever constructor
 * runs.
 */
#include "Components/ArrowComponent.h"

UArrowComponent::UArrowComponent()
{
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
	bHiddenInGame = true;
}

UArrowComponent::UArrowComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
	bHiddenInGame = true;
}
