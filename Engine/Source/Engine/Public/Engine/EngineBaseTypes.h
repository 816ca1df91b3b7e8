#pragma once

#include "CoreMinimal.h"

// Whether an actor or a component is updated every frame. bCanEverTick and bStartWithTickEnabled
// are set in constructors; the enabled state is settled when the owner begins play, unless it was
// chosen explicitly before that.
struct FTickFunction
{
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;

	void SetTickFunctionEnable(bool bInEnabled)
	{
		bEnabled = bInEnabled;
		bEnabledChosen = true;
	}

	// Takes the start-up setting unless the owner already chose one.
	void RegisterTickFunction()
	{
		if (!bEnabledChosen)
		{
			SetTickFunctionEnable(bStartWithTickEnabled);
		}
	}

	// Never true for a function that can never tick.
	bool IsTickFunctionEnabled() const { return bCanEverTick && (bEnabledChosen ? bEnabled : bStartWithTickEnabled); }

private:
	bool bEnabled = false;
	bool bEnabledChosen = false;
};

struct FActorTickFunction : public FTickFunction
{
};

// Why an actor or component stops playing.
enum class EEndPlayReason : uint8
{
	Destroyed,
	LevelTransition,
	EndPlayInEditor,
	RemovedFromWorld,
	Quit,
};
