#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include <functional>

#include "TestTickActor.generated.h"

// An actor that can tick and counts what the world does to it. Tests hook its events to act at
// exactly that point of a frame.
UCLASS()
class ATestTickActor : public AActor
{
	GENERATED_BODY()

public:
	ATestTickActor() { PrimaryActorTick.bCanEverTick = true; }

	virtual void BeginPlay() override
	{
		Super::BeginPlay();
		++BeginPlayCalls;
		if (OnBeginPlay)
		{
			OnBeginPlay();
		}
	}

	virtual void EndPlay(EEndPlayReason Reason) override
	{
		EndPlayReasons.Add(Reason);
		if (OnEndPlay)
		{
			OnEndPlay(Reason);
		}
		Super::EndPlay(Reason);
	}

	virtual void ActorFrameUpdate(float DeltaSeconds) override
	{
		++FrameUpdates;
		if (OnFrameUpdate)
		{
			OnFrameUpdate(DeltaSeconds);
		}
	}

	int32 BeginPlayCalls = 0;
	int32 FrameUpdates = 0;
	TArray<EEndPlayReason> EndPlayReasons;
	std::function<void()> OnBeginPlay;
	// For actors whose memory is gone by the time the test looks, such as at world teardown.
	std::function<void(EEndPlayReason Reason)> OnEndPlay;
	std::function<void(float DeltaSeconds)> OnFrameUpdate;
};
