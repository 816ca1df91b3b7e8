/*
 * Defines the constant material instance's constructors, which add nothing to the base's.
 */
#include "Materials/MaterialInstanceConstant.h"

UMaterialInstanceConstant::UMaterialInstanceConstant() = default;

UMaterialInstanceConstant::UMaterialInstanceConstant(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
