#pragma once

#include "CoreMinimal.h"
#include "Engine/TerminalLook.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

// A mesh asset, made by content. Only its simple collision is modelled: a box centred on the mesh origin.
UCLASS()
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh();
	explicit UStaticMesh(const FObjectInitializer& ObjectInitializer);

	// Half the size of the collision box along each local axis; content gives it before the mesh
	// is put on a component.
	UPROPERTY(EditAnywhere)
	FVector BoxExtent = FVector::ZeroVector;

	// How the mesh shows in the terminal view.
	UPROPERTY(EditAnywhere)
	FTerminalLook TerminalLook{"#"};
};
