/*
 * Defines how a UStaticMesh is constructed, with no further behaviour.
 */
#include "Engine/StaticMesh.h"

UStaticMesh::UStaticMesh() = default;

UStaticMesh::UStaticMesh(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
