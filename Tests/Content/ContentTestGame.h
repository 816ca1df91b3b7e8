#pragma once

#include "ContentBuilder.h"
#include "CoreMinimal.h"
#include "GameContentPaths.h"
#include "LaunchEngineLoop.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class AActor;
class APlayerController;
class APlayers;
class UClass;
class UEnhancedInputLocalPlayerSubsystem;
class UWorld;

// The game as its program starts it: the engine loop started from the project's own Settings/,
// with the content mounted, its first level loaded, and frames of the fixed step.
class FContentTestGame
{
public:
	static constexpr float FrameSeconds = 1.f / 60.f;

	FContentTestGame();
	// Started from another settings folder (see SettingsFixtureFolder).
	explicit FContentTestGame(const FString& SettingsFolder);
	~FContentTestGame();
	FContentTestGame(const FContentTestGame&) = delete;
	FContentTestGame& operator=(const FContentTestGame&) = delete;

	static FString ProjectSettingsFolder();
	// A folder of settings the content tests bring along ("Tests/Content/SettingsFixtures/<Name>").
	static FString SettingsFixtureFolder(const TCHAR* Name);

	// Whether start-up worked, and why not.
	bool IsStarted() const { return bStarted; }
	const FString& GetError() const { return Error; }

	bool LoadMap(const TCHAR* MapPath);
	FEngineLoop& GetLoop() { return Loop; }
	const FEngineLoop& GetLoop() const { return Loop; }
	UWorld* GetWorld() const { return Loop.GetWorld(); }
	APlayerController* GetController() const;
	UEnhancedInputLocalPlayerSubsystem* GetInput() const;

	// Frames of the fixed step, each followed by the level change content asked for in it.
	void StepFrames(int32 Count);
	// A key of the platform's keyboard goes down for one frame, then up for one.
	void PressKey(const TCHAR* Key);

	// The actors of the level whose class is Class or a subclass of it, in spawn order.
	TArray<AActor*> ActorsOf(const UClass* Class) const;

private:
	FEngineLoop Loop;
	bool bStarted = false;
	FString Error;
};

// Tests of the in-game level, loaded from the project's settings as a run loads it: the run starts
// with the level.
class InGameContentTest : public testing::Test
{
protected:
	void SetUp() override;

	// Whatever reaches the player costs nothing from now on, so the run goes on as long as a test
	// needs it to.
	void KeepPlayerAlive() const;

	FContentTestGame Game;
	APlayers* Player = nullptr;
};

// The class of a content package.
inline UClass* ContentClassAt(const TCHAR* PackagePath)
{
	return FindObject<UClass>(*FContentBuilder::ClassPath(PackagePath));
}

// The asset of a content package.
template <class T>
T* ContentAssetAt(const TCHAR* PackagePath)
{
	return FindObject<T>(*FContentBuilder::ObjectPath(PackagePath));
}

// A property of an object read through reflection, as a designer's script reads it.
template <typename T>
T PropertyValue(const UObject* Object, FName Name)
{
	const FProperty* Property = Object ? Object->GetClass()->FindPropertyByName(Name) : nullptr;
	if (!Property || !PropertyHoldsType<T>(*Property))
	{
		ADD_FAILURE() << "no property " << *Name.ToString() << " of that type";
		return T();
	}
	return *Property->ContainerPtrToValuePtr<T>(const_cast<UObject*>(Object));
}
