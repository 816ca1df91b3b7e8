#pragma once

#include "CoreMinimal.h"
#include "Gameplay/InterfaceInteractionPlayerEnemy.h"
#include "PooledTestPawn.h"
#include "PooledTestPlayer.generated.h"

// Stands in for the player pawn: implements the interaction interface natively and records the
// lives it is given and the hits reported to it.
UCLASS()
class APooledTestPlayer : public APooledTestPawn, public IInterfaceInteractionPlayerEnemy
{
	GENERATED_BODY()

public:
	virtual void IncrementLive_Implementation() override { ++LivesGiven; }
	virtual void OnHitFeedback_Implementation(bool EnemyType) override { HitReports.Add(EnemyType); }

	int32 LivesGiven = 0;
	// The flag of each report: false for an enemy, true for a wall.
	TArray<bool> HitReports;
};
