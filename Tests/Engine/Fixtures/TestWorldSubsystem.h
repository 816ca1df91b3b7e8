#pragma once

#include "CoreMinimal.h"
#include "Subsystems/WorldSubsystem.h"

#include "TestWorldSubsystem.generated.h"

// Made by every world; counts its calls. Deinitialization is counted in a static, as the
// subsystem is torn down with its world.
UCLASS()
class UTestWorldSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	virtual void Initialize() override
	{
		++InitializeCalls;
		WorldAtInitialize = GetOwningWorld();
	}

	virtual void Deinitialize() override { ++DeinitializeCalls; }

	int32 InitializeCalls = 0;
	UWorld* WorldAtInitialize = nullptr;
	static inline int32 DeinitializeCalls = 0;
};
