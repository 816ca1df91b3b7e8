#pragma once

#include "CoreMinimal.h"
#include "Engine/TerminalLook.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

// An animated mesh asset, made by content. Bones and skinning are not modelled; its simple
// collision is a box centred on the mesh origin, as a static mesh's.
UCLASS()
class ENGINE_API USkeletalMesh : public UObject
{
	GENERATED_BODY()

public:
	USkeletalMesh();
	explicit USkeletalMesh(const FObjectInitializer& ObjectInitializer);

	// Half the size of the collision box along each local axis; content gives it before the mesh
	// is put on a component.
	UPROPERTY(EditAnywhere)
	FVector BoxExtent = FVector::ZeroVector;

	// How the mesh shows in the terminal view.
	UPROPERTY(EditAnywhere)
	FTerminalLook TerminalLook{"#"};
};
