#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "Engine.generated.h"

class UWorld;

// One line of development text on the screen.
struct FOnScreenMessage
{
	// -1 for a line of its own; any other key names a line that newer messages replace.
	int32 Key = -1;
	float TimeToDisplay = 0.f;
	FColor DisplayColor;
	FString Message;
	// Game time the line has been up; it goes once this reaches TimeToDisplay.
	float SecondsShown = 0.f;
};

// The engine's process-wide state. Only development output lives here: the front ends draw the
// recorded messages, tests read them.
UCLASS()
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine();
	explicit UEngine(const FObjectInitializer& ObjectInitializer);

	// Does nothing in a shipping build. A new line goes first with bNewerOnTop, else last; a message
	// whose key is already shown replaces that line in place. TextScale is not modelled.
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
		bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D(1, 1));
	// Top line first.
	const TArray<FOnScreenMessage>& GetOnScreenMessages() const { return OnScreenMessages; }
	// Ages every line by a frame; lines shown for their whole TimeToDisplay go. The engine loop
	// calls it once per frame.
	void TickOnScreenMessages(float DeltaSeconds);
	void ClearOnScreenMessages() { OnScreenMessages.Empty(); }

	// Asks for InWorld's level to be replaced by the map at MapPath once the frame under way is
	// over: the engine loop makes the change between frames, never inside game code. A later
	// request replaces an earlier one still waiting.
	void SetClientTravel(UWorld* InWorld, FName MapPath);
	// The map asked for InWorld, which is then no longer waiting; None when there is none. A
	// request made for another world is dropped.
	FName TakeClientTravel(const UWorld* InWorld);

private:
	// A copy of Text, in the memory of a line gone if there is one.
	FString TakeSpareMessageText(const FString& Text);

	TArray<FOnScreenMessage> OnScreenMessages;
	// The texts of lines gone, kept so that the lines that follow (a few every second) reuse them.
	TArray<FString> SpareMessageTexts;
	TWeakObjectPtr<UWorld> TravelWorld;
	FName TravelMap;
};

extern ENGINE_API UEngine* GEngine;

// Makes GEngine. Start-up calls it; later calls keep the engine that exists.
ENGINE_API void InitEngineGlobals();

// The world an object belongs to: a world itself, an actor's world, a component's owner's world,
// else the first of those up the object's outer chain. Null for objects in no world.
ENGINE_API UWorld* WorldFromContextObject(const UObject* Object);
