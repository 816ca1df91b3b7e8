/*
 * Defines the particle system constructors, which add nothing to the base's.
 */
#include "Particles/ParticleSystem.h"

UParticleSystem::UParticleSystem() = default;

UParticleSystem::UParticleSystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
