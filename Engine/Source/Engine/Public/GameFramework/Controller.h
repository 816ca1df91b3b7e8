#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "UObject/WeakObjectPtr.h"
#include "Controller.generated.h"

class APlayerState;

// What decides for a pawn: it possesses one pawn at a time.
UCLASS(Abstract, notplaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController();
	explicit AController(const FObjectInitializer& ObjectInitializer);
	virtual ~AController() override;

	// Takes control of a pawn, first taking it from the controller that has it and releasing the
	// pawn this one had. Possessing null or the pawn already held does nothing.
	void Possess(APawn* InPawn);
	// Releases the pawn, if there is one.
	virtual void UnPossess();
	// Null once the pawn is destroyed.
	APawn* GetPawn() const { return Pawn.Get(); }

	// Releases the pawn as the controller stops playing, so the pawn never points at a controller
	// that is gone.
	virtual void EndPlay(EEndPlayReason Reason) override;

	// The possession step, once Possess has cleared the way: the controller and the pawn point at
	// each other.
	virtual void ProcessPossession(APawn* InPawn);

	APlayerState* PlayerState = nullptr;

private:
	TWeakObjectPtr<APawn> Pawn;
};
