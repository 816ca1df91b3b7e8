/*
 * Turns key events into action triggers in two stages. InjectKeyEvent updates HeldKeys at once but
 * only queues the event; ProcessPlayerInput later drains the queue, picks one context per press
 * through ContextForPress and has FirePress trigger its actions on the input stack.
 * AddMappingContext reads HeldKeys to choose the keys a context ignores, and a processed release
 * lifts that.
 */
#include "EnhancedInputSubsystems.h"

#include "EnhancedInputComponent.h"
#include "InputMappingContext.h"
#include "UObject/UObjectGlobals.h"

#include <utility>

namespace
{
bool ContextMapsKey(const UInputMappingContext* Context, const FKey& Key)
{
	for (const FEnhancedActionKeyMapping& Mapping : Context->GetMappings())
	{
		if (Mapping.Key == Key)
		{
			return true;
		}
	}
	return false;
}
}

UEnhancedInputLocalPlayerSubsystem::UEnhancedInputLocalPlayerSubsystem() = default;

UEnhancedInputLocalPlayerSubsystem::UEnhancedInputLocalPlayerSubsystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UEnhancedInputLocalPlayerSubsystem::~UEnhancedInputLocalPlayerSubsystem() = default;

void UEnhancedInputLocalPlayerSubsystem::AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
	const FModifyContextOptions& Options)
{
	if (!MappingContext)
	{
		return;
	}
	// A context that is already active keeps its place in the list, which decides ties, and the
	// keys it still ignores.
	FActiveContext* Active = ActiveContexts.FindByPredicate(
		[MappingContext](const FActiveContext& Candidate) { return Candidate.Applied.MappingContext == MappingContext; });
	if (!Active)
	{
		ActiveContexts.AddDefaulted();
		Active = &ActiveContexts.Last();
	}
	Active->Applied = {MappingContext, Priority, Options};
	if (Options.bIgnoreAllPressedKeysUntilRelease)
	{
		// HeldKeys already counts a press still waiting in the queue, so a context added by a
		// handler earlier in the frame ignores that key too.
		for (const FKey& Key : HeldKeys)
		{
			Active->KeysIgnoredUntilRelease.AddUnique(Key);
		}
	}
}

TArray<FAppliedMappingContext> UEnhancedInputLocalPlayerSubsystem::GetAppliedMappingContexts() const
{
	TArray<FAppliedMappingContext> Applied;
	for (const FActiveContext& Active : ActiveContexts)
	{
		Applied.Add(Active.Applied);
	}
	return Applied;
}

void UEnhancedInputLocalPlayerSubsystem::InjectKeyEvent(FKey Key, bool bPressed)
{
	if (!Key.IsValid() || IsKeyHeld(Key) == bPressed)
	{
		return;
	}
	if (bPressed)
	{
		HeldKeys.Add(Key);
	}
	else
	{
		HeldKeys.Remove(Key);
	}
	QueuedKeyEvents.Add({Key, bPressed});
}

void UEnhancedInputLocalPlayerSubsystem::ProcessPlayerInput(const TArray<UInputComponent*>& InputStack)
{
	// Taken first: a handler may inject more events, which wait for the next frame.
	std::swap(QueuedKeyEvents, KeyEventsBeingProcessed);
	// After the swap the queue holds the previous batch, which would fire again if not cleared.
	QueuedKeyEvents.Reset();
	for (const FKeyEvent& Event : KeyEventsBeingProcessed)
	{
		if (!Event.bPressed)
		{
			// Events run in order, so a release followed by a press in one batch lifts the ignore
			// before that press looks for a context.
			for (FActiveContext& Active : ActiveContexts)
			{
				Active.KeysIgnoredUntilRelease.Remove(Event.Key);
			}
			continue;
		}
		// The mapping context alone: a handler may add contexts, which moves the list.
		if (const FActiveContext* Context = ContextForPress(Event.Key))
		{
			FirePress(*Context->Applied.MappingContext, Event.Key, InputStack);
		}
	}
}

const UEnhancedInputLocalPlayerSubsystem::FActiveContext* UEnhancedInputLocalPlayerSubsystem::ContextForPress(FKey Key) const
{
	// A context that ignores or lacks the key is passed over, so one of lower priority can still
	// take the press; null if none does.
	const FActiveContext* Best = nullptr;
	for (const FActiveContext& Active : ActiveContexts)
	{
		// Equal priorities go to the context added first.
		if ((!Best || Active.Applied.Priority > Best->Applied.Priority) && !Active.KeysIgnoredUntilRelease.Contains(Key)
			&& ContextMapsKey(Active.Applied.MappingContext, Key))
		{
			Best = &Active;
		}
	}
	return Best;
}

void UEnhancedInputLocalPlayerSubsystem::FirePress(const UInputMappingContext& MappingContext, FKey Key,
	const TArray<UInputComponent*>& InputStack) const
{
	// By index, up to the mappings there are now: a handler may map more keys, which moves the
	// list. Mappings are never removed.
	const int32 NumMappings = MappingContext.GetMappings().Num();
	for (int32 Index = 0; Index < NumMappings; ++Index)
	{
		// A copy, because a handler may move the list while the remaining components still need
		// this mapping.
		const FEnhancedActionKeyMapping Mapping = MappingContext.GetMappings()[Index];
		if (!(Mapping.Key == Key))
		{
			continue;
		}
		for (UInputComponent* Component : InputStack)
		{
			if (const UEnhancedInputComponent* Enhanced = Cast<UEnhancedInputComponent>(Component); IsValid(Enhanced))
			{
				Enhanced->TriggerActionEvent(Mapping.Action, ETriggerEvent::Started, FInputActionValue(Mapping.Value));
			}
		}
	}
}
