/*
 * Gives the interface's events default bodies, so that an implementer overrides just those it
 * needs.
 */
#include "Gameplay/InterfaceInteractionPlayerEnemy.h"

void IInterfaceInteractionPlayerEnemy::IncrementLive_Implementation()
{
}

void IInterfaceInteractionPlayerEnemy::OnHitFeedback_Implementation(bool EnemyType)
{
}

EMaskType IInterfaceInteractionPlayerEnemy::GetEnemyType_Implementation() const
{
	return EMaskType::Red;
}
