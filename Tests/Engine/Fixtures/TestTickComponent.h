#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include <functional>

#include "TestTickComponent.generated.h"

// A component that can tick and counts its begin-play calls and updates.
UCLASS()
class UTestTickComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTestTickComponent() { PrimaryComponentTick.bCanEverTick = true; }

	virtual void BeginPlay() override
	{
		Super::BeginPlay();
		++BeginPlayCalls;
	}

	virtual void TickComponent(float DeltaTime) override
	{
		++Ticks;
		if (OnTick)
		{
			OnTick(DeltaTime);
		}
	}

	int32 BeginPlayCalls = 0;
	int32 Ticks = 0;
	std::function<void(float DeltaTime)> OnTick;
};
