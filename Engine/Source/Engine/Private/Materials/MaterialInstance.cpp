/*
 * Defines the material instance constructors, which add nothing to the base's.
 */
#include "Materials/MaterialInstance.h"

UMaterialInstance::UMaterialInstance() = default;

UMaterialInstance::UMaterialInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
