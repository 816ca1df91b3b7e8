/*
 * Defines the material interface constructors, which add nothing to the base's.
 */
#include "Materials/MaterialInterface.h"

UMaterialInterface::UMaterialInterface() = default;

UMaterialInterface::UMaterialInterface(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
