#pragma once

#include "CoreMinimal.h"
#include "Engine/TerminalLook.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

// A material asset, made by content. Only its look in the terminal view is modelled.
UCLASS()
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	UMaterialInterface();
	explicit UMaterialInterface(const FObjectInitializer& ObjectInitializer);

	// The look that changes nothing of the mesh it is put over.
	static inline const FTerminalLook KeepMeshTerminalLook{"", FColor::Transparent};

	// How a mesh shows with this material over it. A material instance that keeps the default
	// shows its parent's look.
	UPROPERTY(EditAnywhere)
	FTerminalLook TerminalLook = KeepMeshTerminalLook;
};
