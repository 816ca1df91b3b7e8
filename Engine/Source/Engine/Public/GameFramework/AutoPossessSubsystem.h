#pragma once

#include "CoreMinimal.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtr.h"
#include "AutoPossessSubsystem.generated.h"

class APawn;

// Which pawn of a level each local player takes control of when the game mode logs the player in.
// A level marks its pawns as it is populated.
UCLASS()
class ENGINE_API UAutoPossessSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	UAutoPossessSubsystem();
	explicit UAutoPossessSubsystem(const FObjectInitializer& ObjectInitializer);
	virtual ~UAutoPossessSubsystem() override;

	// A later mark for the same player replaces the earlier one.
	void MarkPawnForPlayer(APawn* Pawn, int32 PlayerIndex);
	// Null when no live pawn is marked for the player.
	APawn* PawnMarkedForPlayer(int32 PlayerIndex) const;

private:
	struct FMark
	{
		TWeakObjectPtr<APawn> Pawn;
		int32 PlayerIndex = 0;
	};
	TArray<FMark> Marks;
};

// Marks a pawn spawned into a world for a local player; does nothing for a pawn in no world.
ENGINE_API void MarkPawnForPlayer(APawn* Pawn, int32 PlayerIndex);
