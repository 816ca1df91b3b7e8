#include "Components/ActorComponent.h"

#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

UActorComponent::UActorComponent()
{
	JoinOwner();
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	JoinOwner();
}

void UActorComponent::JoinOwner()
{
	OwnerPrivate = Cast<AActor>(GetOuter());
	if (OwnerPrivate)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (OwnerPrivate && OwnerPrivate->HasActorBegunPlay() && !OwnerPrivate->IsActorBeingDestroyed())
	{
		DispatchBeginPlay();
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::Activate(bool bReset)
{
	bIsActive = true;
}

void UActorComponent::Deactivate()
{
	bIsActive = false;
}

void UActorComponent::DispatchBeginPlay()
{
	if (bHasBegunPlay)
	{
		return;
	}
	bHasBegunPlay = true;
	PrimaryComponentTick.RegisterTickFunction();
	if (bAutoActivate)
	{
		Activate();
	}
	BeginPlay();
}

void UActorComponent::EndPlay(EEndPlayReason Reason)
{
	bHasBegunPlay = false;
}
