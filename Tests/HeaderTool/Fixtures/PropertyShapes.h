/*
 * Declares one actor whose properties vary in type, specifiers, metadata and access level. The
 * declaration order matters, because the tests compare the registered names as an ordered list.
 */
#pragma once

#include "CoreMinimal.h"
#include "MaskType.h"
#include "Delegates.h"
#include "PropertyShapes.generated.h"

class UStaticMesh;
class USceneComponent;

UCLASS(Blueprintable, ClassGroup = (Custom), HideCategories = (Rendering, "Actor Tick"), meta = (BlueprintSpawnableComponent))
class FIXTURES_API APropertyShapes final : public AActor
{
	/* Sits above GENERATED_BODY() and is still expected as the first registered property. */
	UPROPERTY()
	int32 BeforeBody = 0;

public:
	GENERATED_BODY()

	UPROPERTY()
	int32 AfterBody = 0;

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Audio")
	USoundBase* MusicBase = nullptr;

	/* The inline `class` keyword belongs to the type, so the property name is still Root. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	class USceneComponent* Root = nullptr;

	UPROPERTY(EditDefaultsOnly, Category = "Meshes")
	TArray<TObjectPtr<UStaticMesh>> Meshes;

	UPROPERTY(EditInstanceOnly)
	TSoftObjectPtr<UWorld> Level;

	UPROPERTY(VisibleDefaultsOnly, Transient)
	FVector Offset{0.0, 0.0, 1.0};

	UPROPERTY(VisibleInstanceOnly, Config)
	bool bEnabled = true;

	UPROPERTY(BlueprintAssignable)
	FOnScoreChanged OnScoreChanged;

	UPROPERTY(BlueprintCallable)
	FOnScoreChanged OnCallable;

	UPROPERTY(Instanced, meta = (ExposeOnSpawn))
	UObject* Spawned = nullptr;

	/* Specifier and metadata keywords differ in case here from the other properties. */
	UPROPERTY(editanywhere, META = (ExposeOnSpawn = "true"))
	TMap<int32, FString> Names;

	UPROPERTY(meta = (ExposeOnSpawn = false, ClampMin = -1, UIMin = "0.5"))
	EMaskType Mask = EMaskType::Red;

protected:
	UPROPERTY(EditAnywhere, meta = (AllowPrivateAccess = "true"))
	TSubclassOf<AActor> SpawnClass;

private:
	/* Must stay the last property: the tests read its flags and private access through
	   `Properties.back()`. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = true))
	float Health = 100.f;
};
