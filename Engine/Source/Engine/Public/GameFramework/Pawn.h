#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class UInputComponent;

// An actor that a controller can possess: the player's avatar or an AI's body.
UCLASS(config=Game)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn();
	explicit APawn(const FObjectInitializer& ObjectInitializer);

	// The controller possessing this pawn, if any.
	AController* Controller = nullptr;
	AController* GetController() const { return Controller; }

	// Where the pawn binds its input when a player takes control; the base binds nothing.
	virtual void BindPawnInputComponent(UInputComponent* PlayerInputComponent) {}

	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
		AActor* DamageCauser) override;
};
