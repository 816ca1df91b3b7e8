#pragma once

#include "Components/MeshComponent.h"
#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

// Shows a static mesh and collides as the mesh's box; without a mesh it is never hit.
UCLASS()
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent();
	explicit UStaticMeshComponent(const FObjectInitializer& ObjectInitializer);

	// True when the mesh changed.
	bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

	// The mesh's box, each axis times the absolute world scale along it.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const override;
	virtual FBox CalcCollisionBounds() const override;

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UStaticMesh> StaticMesh;
};
