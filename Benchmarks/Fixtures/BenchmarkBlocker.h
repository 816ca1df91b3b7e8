#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BenchmarkBlocker.generated.h"

class UBoxComponent;

// A box that blocks every channel, the shape most of the game's traces meet.
UCLASS()
class ABenchmarkBlocker : public AActor
{
	GENERATED_BODY()

public:
	ABenchmarkBlocker();

	UBoxComponent* Box = nullptr;
};
