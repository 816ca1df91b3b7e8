/*
 * Puts sockets at the end of an arm reaching TargetArmLength back along the component's local X,
 * and refreshes the component's world transform every tick.
 */
#include "GameFramework/SpringArmComponent.h"

USpringArmComponent::USpringArmComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	bSocketsFollowComponentTransform = false;
}

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bSocketsFollowComponentTransform = false;
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName) const
{
	// The offset comes first, so the arm turns with the component: length 300, unrotated and
	// unscaled at X 1000, gives X 700.
	return FTransform(FVector(-TargetArmLength, 0.0, 0.0)) * GetComponentTransform();
}

void USpringArmComponent::TickComponent(float DeltaTime)
{
	UpdateComponentToWorld();
}
