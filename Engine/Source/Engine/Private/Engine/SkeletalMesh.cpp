/*
 * Defines how a USkeletalMesh is constructed, with no further behaviour.
 */
#include "Engine/SkeletalMesh.h"

USkeletalMesh::USkeletalMesh() = default;

USkeletalMesh::USkeletalMesh(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
