#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "AbstractTestActor.generated.h"

// A class that must never be spawned.
UCLASS(Abstract)
class AAbstractTestActor : public AActor
{
	GENERATED_BODY()
};
