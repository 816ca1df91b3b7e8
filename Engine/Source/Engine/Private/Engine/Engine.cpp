/*
 * Owns the global engine object and what is reached through it: timed on-screen messages and one
 * pending map travel. Messages are added or replaced by key, aged by TickOnScreenMessages, and
 * their strings passed on to later messages through SpareMessageTexts. WorldFromContextObject
 * finds an object's world by climbing its outers.
 */
#include "Engine/Engine.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <utility>

UEngine* GEngine = nullptr;

UEngine::UEngine() = default;

UEngine::UEngine(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
	bool bNewerOnTop, const FVector2D& TextScale)
{
#if !UE_BUILD_SHIPPING
	FOnScreenMessage Line{Key, TimeToDisplay, DisplayColor, TakeSpareMessageText(DebugMessage)};
	if (Key != -1)
	{
		for (FOnScreenMessage& Existing : OnScreenMessages)
		{
			// A keyed message takes over the place of the one it replaces, whatever bNewerOnTop
			// says. Key -1 skips this search, so such messages pile up.
			if (Existing.Key == Key)
			{
				Existing = std::move(Line);
				return;
			}
		}
	}
	if (bNewerOnTop)
	{
		OnScreenMessages.Insert(std::move(Line), 0);
	}
	else
	{
		OnScreenMessages.Add(std::move(Line));
	}
#endif
}

void UEngine::TickOnScreenMessages(float DeltaSeconds)
{
	for (FOnScreenMessage& Line : OnScreenMessages)
	{
		Line.SecondsShown += DeltaSeconds;
		// Must stay the same test as in RemoveAll below: a line that met only this one would
		// remain on screen with its text moved away.
		if (Line.SecondsShown >= Line.TimeToDisplay)
		{
			SpareMessageTexts.Add(std::move(Line.Message));
		}
	}
	OnScreenMessages.RemoveAll([](const FOnScreenMessage& Line) { return Line.SecondsShown >= Line.TimeToDisplay; });
}

FString UEngine::TakeSpareMessageText(const FString& Text)
{
	if (SpareMessageTexts.IsEmpty())
	{
		return Text;
	}
	FString Spare = SpareMessageTexts.Pop();
	// Assigning into the old string lets it reuse the memory it already has.
	Spare = Text;
	return Spare;
}

void UEngine::SetClientTravel(UWorld* InWorld, FName MapPath)
{
	TravelWorld = InWorld;
	TravelMap = MapPath;
}

FName UEngine::TakeClientTravel(const UWorld* InWorld)
{
	const FName Map = InWorld && TravelWorld.Get() == InWorld ? TravelMap : FName();
	// Cleared whichever world asks, so a request is answered at most once.
	TravelWorld.Reset();
	TravelMap = FName();
	return Map;
}

void InitEngineGlobals()
{
	if (!GEngine)
	{
		GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName("Engine"));
	}
}

UWorld* WorldFromContextObject(const UObject* Object)
{
	for (const UObject* Current = Object; Current; Current = Current->GetOuter())
	{
		if (const UWorld* World = Cast<UWorld>(Current))
		{
			return const_cast<UWorld*>(World);
		}
		// A component's owner is its outer, so the walk reaches the owner next.
		if (const AActor* Actor = Cast<AActor>(Current))
		{
			return Actor->ActorWorldAccessor();
		}
	}
	return nullptr;
}
