#include "GameFramework/SpringArmComponent.h"

USpringArmComponent::USpringArmComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName) const
{
	return FTransform(FVector(-TargetArmLength, 0.0, 0.0)) * GetComponentTransform();
}

void USpringArmComponent::TickComponent(float DeltaTime)
{
	UpdateComponentToWorld();
}
