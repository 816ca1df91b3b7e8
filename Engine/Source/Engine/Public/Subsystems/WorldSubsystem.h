#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "WorldSubsystem.generated.h"

class UWorld;

// A service that lives as long as a world: every world makes one of each native subclass when it
// is created and drops them when it is destroyed.
UCLASS(Abstract)
class ENGINE_API UWorldSubsystem : public UObject
{
	GENERATED_BODY()

public:
	UWorldSubsystem();
	explicit UWorldSubsystem(const FObjectInitializer& ObjectInitializer);

	// Called once every subsystem of the world exists.
	virtual void Initialize() {}
	// Called as the world is destroyed: its actors have ended play, nothing is torn down yet.
	virtual void Deinitialize() {}

	UWorld* GetOwningWorld() const;
};
