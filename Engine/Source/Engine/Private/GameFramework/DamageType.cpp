/*
 * Defines how a UDamageType is constructed, with no further behaviour.
 */
#include "GameFramework/DamageType.h"

UDamageType::UDamageType() = default;

UDamageType::UDamageType(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
