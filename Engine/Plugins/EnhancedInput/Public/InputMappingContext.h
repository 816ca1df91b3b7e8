#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Math/Vector2D.h"
#include "UObject/Object.h"
#include "InputMappingContext.generated.h"

class UInputAction;

// One key of a mapping context: the action it fires and the value it gives the action.
struct FEnhancedActionKeyMapping
{
	const UInputAction* Action = nullptr;
	FKey Key;
	FVector2D Value;
};

// A set of keys for a set of actions. It does nothing until it is added to a local player's input
// subsystem; several contexts can be active at once, ranked by the priority they were added with.
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputMappingContext : public UObject
{
	GENERATED_BODY()

public:
	UInputMappingContext();
	explicit UInputMappingContext(const FObjectInitializer& ObjectInitializer);
	virtual ~UInputMappingContext() override;

	// A key may fire several actions, and an action have several keys. Without an action or a
	// key the mapping could never fire and is not kept.
	void MapKey(const UInputAction* Action, FKey ToKey, const FVector2D& Value);
	const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }

private:
	TArray<FEnhancedActionKeyMapping> Mappings;
};
