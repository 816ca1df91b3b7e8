#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "LocalPlayer.generated.h"

class ULocalPlayerSubsystem;

// A player at this machine. Its subsystems (such as its input) are made when it joins the game
// instance and live as long as it does.
UCLASS(config=Engine, transient)
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	ULocalPlayer();
	explicit ULocalPlayer(const FObjectInitializer& ObjectInitializer);
	virtual ~ULocalPlayer() override;

	// Makes one of each native, non-abstract local-player subsystem class, then initializes them.
	// The game instance calls it once, as the player joins; later calls change nothing.
	void InitializeSubsystems();

	// The subsystem of class T (or of a subclass of it), or null.
	template <class T>
	T* LocalPlayerSubsystemLookup() const
	{
		return static_cast<T*>(FindSubsystem(T::StaticClass()));
	}
	const TArray<ULocalPlayerSubsystem*>& GetSubsystems() const { return Subsystems; }

private:
	ULocalPlayerSubsystem* FindSubsystem(const UClass* Class) const;

	TArray<ULocalPlayerSubsystem*> Subsystems;
	bool bSubsystemsInitialized = false;
};
