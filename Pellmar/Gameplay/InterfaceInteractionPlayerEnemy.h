#pragma once

#include "CoreMinimal.h"
#include "Gameplay/ObjectType.h"
#include "UObject/Interface.h"
#include "InterfaceInteractionPlayerEnemy.generated.h"

// The reflection side of the interaction interface; its events are declared on the native side.
UINTERFACE(MinimalAPI)
class UInterfaceInteractionPlayerEnemy : public UInterface
{
	GENERATED_BODY()
};

// How the player pawn and the pooled actors act on each other without knowing each other's class:
// an attack asks for the colour of what it hit, a damaged actor reports the hit back to its causer
// and a heart gives a life to the pawn it touches. Raise the events through their Execute_ calls so
// that a content override runs when there is one.
class PELLMAR_API IInterfaceInteractionPlayerEnemy
{
public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void IncrementLive();

	// EnemyType is false when the reporting actor was an enemy, true when it was a wall.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void OnHitFeedback(bool EnemyType);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure)
	EMaskType GetEnemyType() const;

	virtual void IncrementLive_Implementation();
	virtual void OnHitFeedback_Implementation(bool EnemyType);
	// Red for an implementer that gives no colour of its own.
	virtual EMaskType GetEnemyType_Implementation() const;

	// Last, so that the destructor and _getUObject follow the event slots.
	GENERATED_BODY()
};
