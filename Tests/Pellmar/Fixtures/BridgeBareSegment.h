#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"
#include "BridgeBareSegment.generated.h"

class USceneComponent;

// A segment that content left without a mesh component: it stands and moves, but shows nothing.
UCLASS()
class ABridgeBareSegment : public AActor
{
	GENERATED_BODY()

public:
	ABridgeBareSegment();

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;
};
