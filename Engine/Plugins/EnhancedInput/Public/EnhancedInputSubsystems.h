#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputSubsystemInterface.h"
#include "InputCoreTypes.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "EnhancedInputSubsystems.generated.h"

class UInputMappingContext;

// A mapping context as it was added.
struct FAppliedMappingContext
{
	const UInputMappingContext* MappingContext = nullptr;
	int32 Priority = 0;
	FModifyContextOptions Options;
};

// A local player's input: the platform's key events queue here and, in the input phase of each
// frame, fire the actions that the player's active mapping contexts map them to.
UCLASS()
class ENHANCEDINPUT_API UEnhancedInputLocalPlayerSubsystem
	: public ULocalPlayerSubsystem
	, public IEnhancedInputSubsystemInterface
{
	GENERATED_BODY()

public:
	UEnhancedInputLocalPlayerSubsystem();
	explicit UEnhancedInputLocalPlayerSubsystem(const FObjectInitializer& ObjectInitializer);
	virtual ~UEnhancedInputLocalPlayerSubsystem() override;

	virtual void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
		const FModifyContextOptions& Options = FModifyContextOptions()) override;
	// In the order they were first added.
	TArray<FAppliedMappingContext> GetAppliedMappingContexts() const;

	// A key went down or up. A key counts as held from its press on; a press of a key already held
	// (a repeat) and a release of a key not held change nothing.
	void InjectKeyEvent(FKey Key, bool bPressed);
	bool IsKeyHeld(FKey Key) const { return HeldKeys.Contains(Key); }

	// Each queued press fires Started, with the mapped value, on every action that the
	// highest-priority active context mapping the key gives it, in every enhanced input component
	// of the stack. Contexts that ignore the key until its release take no part.
	virtual void ProcessPlayerInput(const TArray<UInputComponent*>& InputStack) override;

private:
	struct FActiveContext
	{
		FAppliedMappingContext Applied;
		TArray<FKey> KeysIgnoredUntilRelease;
	};
	struct FKeyEvent
	{
		FKey Key;
		bool bPressed = false;
	};

	const FActiveContext* ContextForPress(FKey Key) const;
	void FirePress(const UInputMappingContext& MappingContext, FKey Key, const TArray<UInputComponent*>& InputStack) const;

	TArray<FActiveContext> ActiveContexts;
	TArray<FKey> HeldKeys;
	TArray<FKeyEvent> QueuedKeyEvents;
	// The events being processed; it trades places with the queue each frame, so that neither
	// gives its memory up.
	TArray<FKeyEvent> KeyEventsBeingProcessed;
};
