#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ParticleSystem.generated.h"

// A cascade particle effect asset, made by content. Nothing is simulated or drawn, so it carries no data.
UCLASS()
class ENGINE_API UParticleSystem : public UObject
{
	GENERATED_BODY()

public:
	UParticleSystem();
	explicit UParticleSystem(const FObjectInitializer& ObjectInitializer);
};
