#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "WidgetInWorld.generated.h"

class AGameManager;
class APlayers;
class UPaperSprite;
class UPaperSpriteComponent;
class USceneComponent;
class UTextRenderComponent;

// The run's heads-up display, standing in the world: texts for the survive time, the score and the
// multiplier, and three hearts for the lives. It only redraws what the game manager and the player
// broadcast; content places the components and gives the multiplier's label its text.
UCLASS()
class PELLMAR_API AWidgetInWorld : public AActor
{
	GENERATED_BODY()

public:
	AWidgetInWorld();
	virtual ~AWidgetInWorld() override;

	// Shows all three hearts held.
	virtual void BeginPlay() override;
	virtual void ActorFrameUpdate(float DeltaSeconds) override;

	// Takes the player from the game manager and listens to both; the run's start calls it once the
	// manager is set.
	UFUNCTION(BlueprintCallable)
	void CustomBeginPlay();

	UFUNCTION(BlueprintCallable)
	void TickLives(int32 NewLives);

	UFUNCTION(BlueprintCallable)
	void TickMultiplicator(float NewMultiplicator);

	UFUNCTION(BlueprintCallable)
	void TickScore(int32 NewScore);

	UFUNCTION(BlueprintCallable)
	void TickTime(float NewSurviveTime);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USceneComponent* CustomRootSceneComponent = nullptr;

	// Minutes and seconds survived.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UTextRenderComponent* Text_Time = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UTextRenderComponent* Text_Score = nullptr;

	// The multiplier's label; content writes it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UTextRenderComponent* Text_TextMultiplicator = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UTextRenderComponent* Text_Multiplicator = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperSpriteComponent* Sprite_Heart_01 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperSpriteComponent* Sprite_Heart_02 = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperSpriteComponent* Sprite_Heart_03 = nullptr;

	// Set by the game manager before it wires the display.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	AGameManager* GameManagerRef = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	APlayers* PlayerOneRef = nullptr;

	// Entry 0 shows a life still held, entry 1 a lost one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UPaperSprite*> HeartSprites;

private:
	// Each heart shows a held life while its number is at most HeldLives, else a lost one.
	void ShowHearts(int32 HeldLives);
};
