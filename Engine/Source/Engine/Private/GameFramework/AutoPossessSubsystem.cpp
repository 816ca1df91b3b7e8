/*
 * Remembers which pawn a player index should receive, until AGameModeBase::LoginLocalPlayer asks
 * for it. The free function reaches the subsystem through the pawn's world and does nothing
 * without one.
 */
#include "GameFramework/AutoPossessSubsystem.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"

UAutoPossessSubsystem::UAutoPossessSubsystem() = default;

UAutoPossessSubsystem::UAutoPossessSubsystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UAutoPossessSubsystem::~UAutoPossessSubsystem() = default;

void UAutoPossessSubsystem::MarkPawnForPlayer(APawn* Pawn, int32 PlayerIndex)
{
	// One mark per index, the latest winning: marking A and then B for player 0 leaves only B.
	Marks.RemoveAll([PlayerIndex](const FMark& Mark) { return Mark.PlayerIndex == PlayerIndex; });
	Marks.Add({Pawn, PlayerIndex});
}

APawn* UAutoPossessSubsystem::PawnMarkedForPlayer(int32 PlayerIndex) const
{
	for (const FMark& Mark : Marks)
	{
		if (Mark.PlayerIndex == PlayerIndex)
		{
			// A pawn that no longer resolves gives null, which the caller treats like no mark.
			return Mark.Pawn.Get();
		}
	}
	return nullptr;
}

void MarkPawnForPlayer(APawn* Pawn, int32 PlayerIndex)
{
	UWorld* World = Pawn ? Pawn->ActorWorldAccessor() : nullptr;
	if (UAutoPossessSubsystem* Subsystem = World ? World->SubsystemCollectionLookup<UAutoPossessSubsystem>() : nullptr)
	{
		Subsystem->MarkPawnForPlayer(Pawn, PlayerIndex);
	}
}
