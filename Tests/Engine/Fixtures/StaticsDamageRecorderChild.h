#pragma once

#include "CoreMinimal.h"
#include "StaticsDamageRecorder.h"

#include "StaticsDamageRecorderChild.generated.h"

// A subclass, for class look-ups that must include subclasses.
UCLASS()
class AStaticsDamageRecorderChild : public AStaticsDamageRecorder
{
	GENERATED_BODY()

public:
	using Super::Super;
};
