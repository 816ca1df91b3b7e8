#pragma once

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "ShapeComponent.generated.h"

// A primitive whose collision is a simple analytic shape centred on the component's origin.
UCLASS(Abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent();
	explicit UShapeComponent(const FObjectInitializer& ObjectInitializer);

protected:
	// Spheres and capsules stay round under a non-uniform world scale: their radius takes the
	// largest absolute scale component.
	double GetShapeRadiusScale() const;
};
