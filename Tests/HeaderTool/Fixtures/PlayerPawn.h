/*
 * Declares a pawn that inherits two reflected interfaces with an unreflected one between them. It
 * overrides one event from each reflected interface.
 */
#pragma once

#include "CoreMinimal.h"
#include "InteractionInterface.h"
#include "Damageable.h"
#include "PlayerPawn.generated.h"

// Implemented natively only: no UINTERFACE exists for it.
class INotReflected
{
public:
	virtual ~INotReflected() = default;
};

UCLASS()
class FIXTURES_API APlayerPawn : public APawn, public IInterfaceInteractionPlayerEnemy, public INotReflected, public IDamageable
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Lives = 3;

	virtual void IncrementLive_Implementation() override { ++Lives; }
	// Doubling tells this override from the interface default: 5 becomes 10, not 5.
	virtual int32 ApplyHit_Implementation(int32 Amount, const FString& Source) override { return Amount * 2; }
};
