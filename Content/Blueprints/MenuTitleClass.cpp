#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "Components/TextRenderComponent.h"
#include "ContentBuilder.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "GameFramework/Actor.h"

namespace
{
struct FTitleLine
{
	const TCHAR* Component;
	const TCHAR* Text;
	double Height;
	FColor Color;
};

// The title above, what to do below it, both centred on the title's place.
const FTitleLine Lines[] = {
	{"Text_Title", "PELLMAR", 40.0, FColor::Yellow},
	{"Text_Prompt", "Press Enter to play", -40.0, FColor::White},
};
}

// The menu's title card. The menu has no pawn: its controller is its own view, and looks through a
// camera of its own at the card the level places in front of it.
void MakeMenuTitleClass(FContentBuilder& Content)
{
	UClass* Title = Content.NewClass(GamePaths::MenuTitle, AActor::StaticClass());
	Content.AddComponent<USceneComponent>(Title, "DefaultSceneRoot");
	for (const FTitleLine& Line : Lines)
	{
		Content.AddComponent<UTextRenderComponent>(Title, Line.Component, "DefaultSceneRoot",
			[Line](UTextRenderComponent& Text)
			{
				Text.SetRelativeLocation(FVector(0.0, 0.0, Line.Height));
				Text.SetText(FText::DisplayTextFromString(Line.Text));
				Text.SetHorizontalAlignment(EHorizTextAligment::EHTA_Center);
				Text.SetTextRenderColor(Line.Color);
			});
	}
	Content.AddComponent<UCameraComponent>(Content.FindClass(GamePaths::MainMenuPlayerController, AActor::StaticClass()),
		"MenuCamera");
}
