#pragma once

#include "Animation/AnimInstance.h"
#include "Components/MeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/SkeletalMesh.h"
#include "UObject/ObjectPtr.h"
#include "SkeletalMeshComponent.generated.h"

// Shows an animated mesh and collides as the mesh's box; without a mesh it is never hit. It makes
// its anim instance as it is made, so montages can play on it from the start.
UCLASS()
class ENGINE_API USkeletalMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent();
	explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer);

	// Poses are not modelled, so there is none to reinitialise.
	void SetSkeletalMeshAsset(USkeletalMesh* NewMesh);
	USkeletalMesh* GetSkeletalMeshAsset() const { return SkeletalMeshAsset; }

	// Null once the instance class was set to none.
	UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }
	// Replaces the anim instance with a new one of NewClass, or with none for null (or for a
	// class that is no anim instance).
	void SetAnimInstanceClass(UClass* NewClass);

	// The mesh's box, each axis times the absolute world scale along it.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const override;
	virtual FBox CalcCollisionBounds() const override;

	// Scales the speed of every animation on this mesh.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GlobalAnimRateScale = 1.f;

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<USkeletalMesh> SkeletalMeshAsset;

	UPROPERTY(Transient)
	TObjectPtr<UAnimInstance> AnimScriptInstance = CreateDefaultSubobject<UAnimInstance>("AnimScriptInstance", true);
};
