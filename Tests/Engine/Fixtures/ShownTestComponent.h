#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "UObject/ObjectPtr.h"

#include "ShownTestComponent.generated.h"

// Something shown in the world, with a value of each kind a report may read.
UCLASS()
class UShownTestComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FText Text;

	UPROPERTY()
	FString Caption;

	UPROPERTY()
	TObjectPtr<UObject> SourceSprite;

	UPROPERTY()
	int32 Count = 0;
};
