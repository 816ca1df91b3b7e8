#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NiagaraSystem.generated.h"

// A particle effect asset, made by content. Nothing is simulated or drawn, so it carries no data.
UCLASS()
class NIAGARA_API UNiagaraSystem : public UObject
{
	GENERATED_BODY()

public:
	UNiagaraSystem();
	explicit UNiagaraSystem(const FObjectInitializer& ObjectInitializer);
};
