#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ObjectType.generated.h"

// The colour of a mask, and of the enemy it kills.
UENUM(BlueprintType)
enum class EMaskType : uint8
{
	Red,
	Yellow,
	Pink,
	None,
};

// The kind of a pooled actor.
UENUM(BlueprintType)
enum class EEnemyType : uint8
{
	Enemy,
	Wall,
	Heart,
};

// Carries the two enums above into the reflection package; no code uses the class itself.
UCLASS()
class PELLMAR_API UObjectType : public UObject
{
	GENERATED_BODY()

public:
	virtual ~UObjectType() override;
};
