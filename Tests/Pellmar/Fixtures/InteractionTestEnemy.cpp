/*
 * Answers the colour query from a property and counts each call.
 */
#include "InteractionTestEnemy.h"

EMaskType UInteractionTestEnemy::GetEnemyType_Implementation() const
{
	++ColourQueries;
	return EnemyType;
}
