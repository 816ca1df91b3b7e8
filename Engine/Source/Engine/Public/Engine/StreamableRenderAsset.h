#pragma once

#include "CoreMinimal.h"
#include "Engine/TerminalLook.h"
#include "UObject/Object.h"
#include "StreamableRenderAsset.generated.h"

// What every mesh asset has: its simple collision, a box centred on the mesh origin, and its look
// in the terminal view.
UCLASS(Abstract)
class ENGINE_API UStreamableRenderAsset : public UObject
{
	GENERATED_BODY()

public:
	UStreamableRenderAsset();
	explicit UStreamableRenderAsset(const FObjectInitializer& ObjectInitializer);

	// Half the size of the collision box along each local axis; content gives it before the mesh
	// is put on a component.
	UPROPERTY(EditAnywhere)
	FVector BoxExtent = FVector::ZeroVector;

	// How the mesh shows in the terminal view.
	UPROPERTY(EditAnywhere)
	FTerminalLook TerminalLook{"#"};
};
