/*
 * Builds an actor with a scene root and a static mesh component attached to it, so moving the root
 * carries the mesh along.
 */
#include "BridgeSegment.h"

#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"

ABridgeSegment::ABridgeSegment()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("CustomRootSceneComponent"));
	SetRootComponent(Root);
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	Mesh->AttachDuringConstruction(Root);
}
