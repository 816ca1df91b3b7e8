#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

#include "TestSceneActor.generated.h"

// An actor with a root and a child attached at an offset, as game actors are built.
UCLASS()
class ATestSceneActor : public AActor
{
	GENERATED_BODY()

public:
	static constexpr FVector ChildOffset = FVector(10.0, 0.0, 5.0);

	ATestSceneActor()
	{
		Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
		SetRootComponent(Root);
		Child = CreateDefaultSubobject<USceneComponent>(TEXT("Child"));
		Child->AttachDuringConstruction(Root);
		Child->SetRelativeLocation(ChildOffset);
	}

	virtual void BeginPlay() override
	{
		Super::BeginPlay();
		LocationAtBeginPlay = GetActorLocation();
	}

	USceneComponent* Root = nullptr;
	USceneComponent* Child = nullptr;
	FVector LocationAtBeginPlay = FVector(-1.0);
};
