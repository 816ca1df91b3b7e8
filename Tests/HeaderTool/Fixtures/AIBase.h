/*
 * Declares an abstract character whose reflected functions cover many spellings: events, const
 * members, default arguments, elaborated type names and lower-case specifiers. Callers of
 * PlayAnim, GetMask and PickTarget use the plain name, and the call ends in the matching virtual
 * `_Implementation`, which a subclass may override.
 */
#pragma once

#include "CoreMinimal.h"
#include "MaskType.h"
#include "AIBase.generated.h"

struct FDamageEvent;
class AController;
struct FInputActionValue;

UCLASS(Abstract)
class FIXTURES_API AAIBase : public ACharacter
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent, Category = "Animation")
	void PlayAnim(bool bIsHitAnim);

	UFUNCTION(BlueprintNativeEvent)
	EMaskType GetMask() const;

	UFUNCTION(BlueprintNativeEvent)
	FVector PickTarget(const FVector& From, float Range = 10.f);

	UFUNCTION(BlueprintPure)
	int32 GetHealth() const { return Health; }

	UFUNCTION()
	virtual float TakeDamage(float DamageAmount, struct FDamageEvent const& DamageEvent,
		class AController* EventInstigator, AActor* DamageCauser) override;

	/* Commas inside `TMap<FName, int32>` and `Clamp(3, 1, 5)` do not separate parameters: this
	   function takes three. */
	UFUNCTION(BlueprintCallable, CallInEditor)
	void SpawnEnemies(TSubclassOf<AAIBase> EnemyClass, const TMap<FName, int32>& Counts, int32 Amount = Clamp(3, 1, 5));

	UFUNCTION(BlueprintCallable)
	virtual void Move(const FInputActionValue& InputActionValue);

protected:
	UFUNCTION()
	void OnHit(void);

	virtual void PlayAnim_Implementation(bool bIsHitAnim);
	virtual EMaskType GetMask_Implementation() const;
	virtual FVector PickTarget_Implementation(const FVector& From, float Range);

private:
	UFUNCTION(blueprintcallable)
	void Secret();

	int32 Health = 0;
};
