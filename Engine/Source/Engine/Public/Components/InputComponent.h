#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "InputComponent.generated.h"

// Where an actor binds the input of the player who controls it. Player controllers make one for
// themselves and one for each pawn they possess, of the class the engine's input settings choose.
UCLASS()
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent();
	explicit UInputComponent(const FObjectInitializer& ObjectInitializer);
	virtual ~UInputComponent() override;
};

// The class of the input components that player controllers make: UInputComponent until start-up
// applies the input settings.
ENGINE_API UClass* DefaultInputComponentClass();
// A null class, or one that is no input component, restores UInputComponent.
ENGINE_API void SetDefaultInputComponentClass(TSubclassOf<UInputComponent> Class);
