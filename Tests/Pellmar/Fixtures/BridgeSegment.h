#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"
#include "BridgeSegment.generated.h"

class USceneComponent;
class UStaticMeshComponent;

// A bridge segment or decor actor as content builds one: a root, and a mesh on it.
UCLASS()
class ABridgeSegment : public AActor
{
	GENERATED_BODY()

public:
	ABridgeSegment();

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Mesh;
};
