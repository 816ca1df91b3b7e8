#include "Gameplay/WidgetInWorld.h"

#include "Components/SceneComponent.h"
#include "Components/TextRenderComponent.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"

#include <cmath>
#include <limits>

namespace
{
constexpr int32 ScoreDigits = 6;
constexpr int32 NumHearts = 3;
constexpr float TextWorldSize = 20.0f;
constexpr int32 HeldHeartSprite = 0;
constexpr int32 LostHeartSprite = 1;

// Each text is laid out as soon as it hangs from the root.
UTextRenderComponent* CreateDisplayText(AActor& Owner, USceneComponent* Root, const TCHAR* Name, EHorizTextAligment Horizontal)
{
	UTextRenderComponent* Text = Owner.CreateDefaultSubobject<UTextRenderComponent>(Name);
	Text->AttachDuringConstruction(Root);
	Text->SetHorizontalAlignment(Horizontal);
	Text->SetVerticalAlignment(EVerticalTextAligment::EVRTA_TextCenter);
	Text->SetWorldSize(TextWorldSize);
	return Text;
}

UPaperSpriteComponent* CreateHeart(AActor& Owner, USceneComponent* Root, const TCHAR* Name)
{
	UPaperSpriteComponent* Heart = Owner.CreateDefaultSubobject<UPaperSpriteComponent>(Name);
	Heart->AttachDuringConstruction(Root);
	return Heart;
}

void ShowText(UTextRenderComponent* TextComponent, const FString& Value)
{
	if (TextComponent)
	{
		TextComponent->SetText(FText::DisplayTextFromString(Value));
	}
}

// Whole seconds at or below the time. Content may set any survive time: one beyond the range of
// whole seconds shows its limit, and one that is not a number shows none.
int32 WholeSeconds(float SurviveTime)
{
	const double Floor = std::floor(static_cast<double>(SurviveTime));
	if (std::isnan(Floor))
	{
		return 0;
	}
	return static_cast<int32>(FMath::Clamp(Floor, static_cast<double>(std::numeric_limits<int32>::min()),
		static_cast<double>(std::numeric_limits<int32>::max())));
}
}

AWidgetInWorld::AWidgetInWorld()
{
	PrimaryActorTick.bCanEverTick = false;

	CustomRootSceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("CustomRootSceneComponent"));
	SetRootComponent(CustomRootSceneComponent);

	Text_Time = CreateDisplayText(*this, CustomRootSceneComponent, TEXT("Text_Time"), EHorizTextAligment::EHTA_Center);
	Text_Score = CreateDisplayText(*this, CustomRootSceneComponent, TEXT("Text_Score"), EHorizTextAligment::EHTA_Center);
	Text_TextMultiplicator =
		CreateDisplayText(*this, CustomRootSceneComponent, TEXT("Text_TextMultiplicator"), EHorizTextAligment::EHTA_Center);
	// Left-aligned so the value grows away from its label.
	Text_Multiplicator = CreateDisplayText(*this, CustomRootSceneComponent, TEXT("Text_Multiplicator"), EHorizTextAligment::EHTA_Left);

	Sprite_Heart_01 = CreateHeart(*this, CustomRootSceneComponent, TEXT("Sprite_Heart_01"));
	Sprite_Heart_02 = CreateHeart(*this, CustomRootSceneComponent, TEXT("Sprite_Heart_02"));
	Sprite_Heart_03 = CreateHeart(*this, CustomRootSceneComponent, TEXT("Sprite_Heart_03"));
}

AWidgetInWorld::~AWidgetInWorld() = default;

void AWidgetInWorld::BeginPlay()
{
	Super::BeginPlay();
	if (!HeartSprites.IsEmpty())
	{
		ShowHearts(NumHearts);
	}
}

void AWidgetInWorld::ActorFrameUpdate(float DeltaSeconds)
{
	Super::ActorFrameUpdate(DeltaSeconds);
}

void AWidgetInWorld::CustomBeginPlay()
{
	if (!GameManagerRef)
	{
		return;
	}
	PlayerOneRef = GameManagerRef->PlayerOneRef;
	GameManagerRef->OnScoreChanged.AddDynamic(this, &AWidgetInWorld::TickScore);
	GameManagerRef->OnMultiplicatorChanged.AddDynamic(this, &AWidgetInWorld::TickMultiplicator);
	GameManagerRef->OnSurviveTimeChanged.AddDynamic(this, &AWidgetInWorld::TickTime);
	// A manager without a player leaves the hearts as they are.
	if (PlayerOneRef)
	{
		PlayerOneRef->OnLiveChange.AddDynamic(this, &AWidgetInWorld::TickLives);
	}
}

void AWidgetInWorld::TickLives(int32 NewLives)
{
	if (HeartSprites.IsEmpty() || NewLives < 0 || NewLives > NumHearts)
	{
		return;
	}
	ShowHearts(NewLives);
}

void AWidgetInWorld::TickMultiplicator(float NewMultiplicator)
{
	ShowText(Text_Multiplicator, FString::Printf(TEXT("x%.2f"), static_cast<double>(NewMultiplicator)));
}

void AWidgetInWorld::TickScore(int32 NewScore)
{
	// Zero-padded to six digits; a longer score is shown whole.
	FString Score = FString::Int32ToDecimalString(NewScore);
	while (Score.Len() < ScoreDigits)
	{
		Score = TEXT("0") + Score;
	}
	ShowText(Text_Score, Score);
}

void AWidgetInWorld::TickTime(float NewSurviveTime)
{
	// Minutes are not wrapped into hours: an hour shows as 60:00.
	const int32 Seconds = WholeSeconds(NewSurviveTime);
	ShowText(Text_Time, FString::Printf(TEXT("%02d:%02d"), Seconds / 60, Seconds % 60));
}

void AWidgetInWorld::ShowHearts(int32 HeldLives)
{
	// With a single sprite there is nothing to show a lost life with: its heart is left empty.
	UPaperSprite* Held = HeartSprites[HeldHeartSprite];
	UPaperSprite* Lost = HeartSprites.IsValidIndex(LostHeartSprite) ? HeartSprites[LostHeartSprite] : nullptr;
	UPaperSpriteComponent* const Hearts[] = {Sprite_Heart_01, Sprite_Heart_02, Sprite_Heart_03};
	for (int32 Index = 0; Index < NumHearts; ++Index)
	{
		if (Hearts[Index])
		{
			Hearts[Index]->SetSprite(Index < HeldLives ? Held : Lost);
		}
	}
}
