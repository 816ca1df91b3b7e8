#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputComponent.h"
#include "GameFramework/Pawn.h"

#include <functional>

#include "RunTestPawn.generated.h"

class UInputMappingContext;

// A player's pawn that installs its mapping context when it begins play and runs OnAction each time
// its action starts.
UCLASS()
class ARunTestPawn : public APawn
{
	GENERATED_BODY()

public:
	virtual void BeginPlay() override;
	virtual void BindPawnInputComponent(UInputComponent* PlayerInputComponent) override;

	const UInputMappingContext* MappingContext = nullptr;
	const UInputAction* Action = nullptr;
	std::function<void()> OnAction;

private:
	void OnActionStarted(const FInputActionValue& Value);
};
