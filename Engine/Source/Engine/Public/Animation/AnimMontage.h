#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimMontage.generated.h"

// An animation asset that gameplay code plays on a mesh's anim instance, made by content. Only its
// length is modelled.
UCLASS()
class ENGINE_API UAnimMontage : public UObject
{
	GENERATED_BODY()

public:
	UAnimMontage();
	explicit UAnimMontage(const FObjectInitializer& ObjectInitializer);

	// Seconds, at play rate 1.
	float GetPlayLength() const { return SequenceLength; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float SequenceLength = 0.f;
};
