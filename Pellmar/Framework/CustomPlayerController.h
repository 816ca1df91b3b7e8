#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ObjectPtr.h"
#include "CustomPlayerController.generated.h"

class UInputMappingContext;

// The game's player controller. As it sets up its input it installs its mapping context for its
// local player: that is what lets the pawn's actions fire.
UCLASS()
class PELLMAR_API ACustomPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	explicit ACustomPlayerController(const FObjectInitializer& ObjectInitializer);
	virtual ~ACustomPlayerController() override;

	// Added for the local player at priority 0 each time the input is set up; content sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UInputMappingContext> DefaultMappingContext;

	virtual void BeginPlay() override;
	virtual void ProcessPossession(APawn* InPawn) override;
	virtual void InitControllerInputComponent() override;
};
