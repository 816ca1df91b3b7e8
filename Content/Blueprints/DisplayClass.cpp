#include "Components/TextRenderComponent.h"
#include "ContentBuilder.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Gameplay/WidgetInWorld.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"

namespace
{
struct FTextLayout
{
	const TCHAR* Component;
	FVector Location;
	// What the text shows until its value is first broadcast: the start of a run.
	const TCHAR* Text;
};

// The display faces the camera along its +X; across the screen is its Y (screen right towards -Y),
// up is its Z. The time on top, the score, the multiplier with its label, the hearts at the bottom.
const FTextLayout Texts[] = {
	{"Text_Time", FVector(0.0, 0.0, 90.0), "00:00"},
	{"Text_Score", FVector(0.0, 0.0, 60.0), "000000"},
	{"Text_TextMultiplicator", FVector(0.0, 30.0, 30.0), "COMBO"},
	{"Text_Multiplicator", FVector(0.0, -10.0, 30.0), "x1.00"},
};

const std::pair<const TCHAR*, double> Hearts[] = {
	{"Sprite_Heart_01", 40.0},
	{"Sprite_Heart_02", 0.0},
	{"Sprite_Heart_03", -40.0},
};
}

void MakeDisplayClass(FContentBuilder& Content)
{
	UClass* Display = Content.NewClass(GamePaths::WidgetInWorld, AWidgetInWorld::StaticClass());
	Content.SetDefault(Display, "HeartSprites",
		TArray<UPaperSprite*>({Content.Find<UPaperSprite>(GamePaths::HeartSprite), Content.Find<UPaperSprite>(GamePaths::LostHeartSprite)}));
	for (const FTextLayout& Layout : Texts)
	{
		Content.SetComponentDefaults<UTextRenderComponent>(Display, Layout.Component,
			[Layout](UTextRenderComponent& Text)
			{
				Text.SetRelativeLocation(Layout.Location);
				Text.SetText(FText::DisplayTextFromString(Layout.Text));
			});
	}
	for (const auto& [Component, Y] : Hearts)
	{
		Content.SetComponentDefaults<UPaperSpriteComponent>(Display, Component,
			[Y = Y](UPaperSpriteComponent& Heart) { Heart.SetRelativeLocation(FVector(0.0, Y, 0.0)); });
	}
}
