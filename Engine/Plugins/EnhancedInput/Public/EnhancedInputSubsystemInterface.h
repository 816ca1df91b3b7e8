#pragma once

#include "CoreMinimal.h"

class UInputMappingContext;

// How adding a mapping context treats what is going on at that moment.
struct FModifyContextOptions
{
	// Keys held as the context is added fire none of its actions until they are released.
	bool bIgnoreAllPressedKeysUntilRelease = true;
	// Asks for the change to apply at once. The mappings are looked at only in the input phase of
	// a frame, so the change applies from the next one either way.
	bool bForceImmediately = false;
	// Tells the player's saved input settings about the context. There are none here, so it is
	// only kept with the context.
	bool bNotifyUserSettings = false;

	bool operator==(const FModifyContextOptions& Other) const = default;
};

// What owns a player's mapping contexts.
class ENHANCEDINPUT_API IEnhancedInputSubsystemInterface
{
public:
	virtual ~IEnhancedInputSubsystemInterface() = default;

	// The context's keys take effect at the given priority: where two active contexts map the same
	// key, the one of higher priority fires. Adding a context that is active again gives it the new
	// priority and options.
	virtual void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
		const FModifyContextOptions& Options = FModifyContextOptions()) = 0;
};
