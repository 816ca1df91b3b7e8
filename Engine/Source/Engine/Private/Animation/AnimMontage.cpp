/*
 * Supplies both constructors; each adds nothing to the base class.
 */
#include "Animation/AnimMontage.h"

UAnimMontage::UAnimMontage() = default;

UAnimMontage::UAnimMontage(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
