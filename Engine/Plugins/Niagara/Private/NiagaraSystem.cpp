/*
 * Defines the effect asset's constructors, which add nothing to the base class.
 */
#include "NiagaraSystem.h"

UNiagaraSystem::UNiagaraSystem() = default;

UNiagaraSystem::UNiagaraSystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
