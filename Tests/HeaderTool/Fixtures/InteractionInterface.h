/*
 * Declares an enum and an interface split in two: a UObject side that carries the reflection and a
 * native side that game classes inherit. The native events all have default bodies, so an
 * implementer overrides just those it needs.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "InteractionInterface.generated.h"

UENUM()
enum class EEnemyKind : uint8
{
	Mask,
	Ghost
};

// A forward declaration of the native side is not its definition.
class IInterfaceInteractionPlayerEnemy;

UINTERFACE(MinimalAPI, Blueprintable)
class UInterfaceInteractionPlayerEnemy : public UInterface
{
	GENERATED_BODY()
};

class FIXTURES_API IInterfaceInteractionPlayerEnemy
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void IncrementLive();

	UFUNCTION(BlueprintNativeEvent)
	void OnHitFeedback(bool EnemyType = true);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	EEnemyKind GetEnemyType() const;

	virtual void IncrementLive_Implementation() {}
	virtual void OnHitFeedback_Implementation(bool EnemyType) {}
	// APlayerPawn does not override this, so it reports Mask.
	virtual EEnemyKind GetEnemyType_Implementation() const { return EEnemyKind::Mask; }
};
