/*
 * Keeps the link between a controller and its pawn the same on both sides. Possess first breaks
 * the old links of both, then ProcessPossession sets the new ones.
 */
#include "GameFramework/Controller.h"

#include "GameFramework/Pawn.h"

AController::AController() = default;

AController::AController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AController::~AController() = default;

void AController::Possess(APawn* InPawn)
{
	// A null or garbage pawn leaves the current possession in place.
	if (!IsValid(InPawn) || InPawn == GetPawn())
	{
		return;
	}
	if (AController* Previous = InPawn->Controller; IsValid(Previous) && Previous != this)
	{
		Previous->UnPossess();
	}
	UnPossess();
	ProcessPossession(InPawn);
}

void AController::ProcessPossession(APawn* InPawn)
{
	Pawn = InPawn;
	InPawn->Controller = this;
}

void AController::UnPossess()
{
	APawn* Previous = GetPawn();
	Pawn.Reset();
	// A pawn that already names another controller keeps it.
	if (Previous && Previous->Controller == this)
	{
		Previous->Controller = nullptr;
	}
}

void AController::EndPlay(EEndPlayReason Reason)
{
	UnPossess();
	Super::EndPlay(Reason);
}
