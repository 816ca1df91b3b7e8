/*
 * Runs a small timed game whose state is shown through text and sprite components. The constructor
 * builds the components, BeginPlay shows the first values and starts two repeating timers, and
 * each later change to score or lives is followed by the matching Show method, which rewrites the
 * display from the fields.
 */
#include "RunTestDisplay.h"

#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"
#include "ShownTestComponent.h"
#include "ShownTestSprite.h"

#include <cstdlib>

ARunTestDisplay::ARunTestDisplay()
{
	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	TimeText = CreateDefaultSubobject<UShownTestComponent>(TEXT("Text_Time"));
	ScoreText = CreateDefaultSubobject<UShownTestComponent>(TEXT("Text_Score"));
	MultiplierText = CreateDefaultSubobject<UShownTestComponent>(TEXT("Text_Multiplicator"));
	for (const TCHAR* Name : {"Sprite_Heart_01", "Sprite_Heart_02", "Sprite_Heart_03"})
	{
		Hearts.Add(CreateDefaultSubobject<UShownTestComponent>(Name));
	}
	for (UShownTestComponent* Component : {TimeText, ScoreText, MultiplierText, Hearts[0], Hearts[1], Hearts[2]})
	{
		Component->AttachDuringConstruction(Root);
	}
}

void ARunTestDisplay::BeginPlay()
{
	Super::BeginPlay();
	TimeText->Text = FText::DisplayTextFromString("00:00");
	ShowScore();
	ShowLives();
	FTimerManager& Timers = ActorTimerManagerAccessor();
	Timers.SetTimer(ScoreTimer, this, &ARunTestDisplay::OnScoreTimer, 0.4f, true);
	Timers.SetTimer(SecondTimer, this, &ARunTestDisplay::OnSecondTimer, 1.f, true);
}

void ARunTestDisplay::AddPoints(int32 Points)
{
	Score += Points;
	// Points are added unscaled; the multiplier is only shown, as x1.50 after two calls.
	Multiplier += 0.25f;
	ShowScore();
}

void ARunTestDisplay::OnScoreTimer()
{
	Score += std::rand() % 10;
	ShowScore();
}

void ARunTestDisplay::OnSecondTimer()
{
	++Seconds;
	TimeText->Text = FText::DisplayTextFromString(FString::Printf("%02d:%02d", Seconds / 60, Seconds % 60));
	// Lives fall at seconds 2, 4 and 6, and the last one opens the menu. The check on Lives keeps
	// that from happening again if the timer goes on.
	if (Seconds % 2 == 0 && Lives > 0)
	{
		--Lives;
		ShowLives();
		if (Lives == 0)
		{
			UGameplayStatics::OpenLevel(this, MenuMap);
		}
	}
}

void ARunTestDisplay::ShowScore()
{
	ScoreText->Text = FText::DisplayTextFromString(FString::Printf("%06d", Score));
	MultiplierText->Text = FText::DisplayTextFromString(FString::Printf("x%.2f", static_cast<double>(Multiplier)));
}

void ARunTestDisplay::ShowLives()
{
	for (int32 Index = 0; Index < Hearts.Num(); ++Index)
	{
		// With two lives left, indexes 0 and 1 show the held sprite and index 2 the lost one.
		Hearts[Index]->SourceSprite = Index < Lives ? HeldSprite : LostSprite;
	}
}
