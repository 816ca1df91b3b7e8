/*
 * Both interface events only count up, whatever they are passed.
 */
#include "InteractionTestPawn.h"

void UInteractionTestPawn::IncrementLive_Implementation()
{
	++Lives;
}

void UInteractionTestPawn::OnHitFeedback_Implementation(bool EnemyType)
{
	++HitReports;
}
