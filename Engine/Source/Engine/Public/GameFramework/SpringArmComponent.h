#pragma once

#include "Components/SceneComponent.h"
#include "Containers/EnumAsByte.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "SpringArmComponent.generated.h"

// Holds its children at the end of an arm TargetArmLength long, reaching back along the arm's -X,
// so a camera on it looks along the arm at the arm's origin. The arm follows a new length on its
// next update.
UCLASS()
class ENGINE_API USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	USpringArmComponent();
	explicit USpringArmComponent(const FObjectInitializer& ObjectInitializer);

	// The arm's end, whatever the socket.
	virtual FTransform GetSocketTransform(FName InSocketName) const override;
	// Places the children for the arm's current length.
	virtual void TickComponent(float DeltaTime) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TargetArmLength = 300.0f;

	// Turns the arm where the owning pawn's controller looks instead of following its parent.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUsePawnControlRotation = false;

	// The channel the arm would probe for obstacles between its origin and its end.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TEnumAsByte<ECollisionChannel> ProbeChannel = ECC_Camera;
};
