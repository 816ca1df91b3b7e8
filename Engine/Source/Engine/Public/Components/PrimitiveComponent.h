#pragma once

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/EngineTypes.h"
#include "PrimitiveComponent.generated.h"

struct FHitResult;

// A scene component with collision. By default it takes part in queries and physics as world
// static and blocks every channel, so content meshes block traces; owners of components that
// must not collide turn that off.
UCLASS()
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent();
	explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer);

	// Only components that take part in queries are in the world's index of shapes.
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	void SetCollisionObjectType(ECollisionChannel Channel) { ObjectType = Channel; }
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse) { Responses.SetAllChannels(NewResponse); }
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
	{
		Responses.SetResponse(Channel, NewResponse);
	}
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return Responses.GetResponse(Channel); }

	// The first point where the segment meets this component's shape, whatever its collision
	// settings (the trace that calls it checks those). The base has no shape.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector& Start, const FVector& End) const;
	// The world box around the shape that LineTraceComponent sees; not valid without a shape.
	// Traces only try components whose box the segment crosses, so a shape overrides both.
	virtual FBox CalcCollisionBounds() const { return FBox(); }

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void OnUpdateTransform() override;
	// Only while it has a box in the index: every change that could give it one (registering,
	// collision settings, shape and mesh) works its box out again at once.
	virtual bool HasTransformUpdateWork() const override;
	virtual void BeginDestroy() override;
	// Shapes call it when their size changes, so that traces see the new size.
	void UpdateCollisionBounds();

private:
	int32 BroadPhaseProxy = INDEX_NONE;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer Responses;
};
