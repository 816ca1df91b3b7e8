/*
 * Builds an actor whose only component is a plain scene root, so a mesh lookup finds nothing.
 */
#include "BridgeBareSegment.h"

#include "Components/SceneComponent.h"

ABridgeBareSegment::ABridgeBareSegment()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("CustomRootSceneComponent"));
	SetRootComponent(Root);
}
