#include "ContentBuilder.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "InputAction.h"
#include "InputCoreTypes.h"
#include "InputMappingContext.h"

#include <span>

namespace
{
struct FKeyMapping
{
	FKey Key;
	FVector2D Value;
};

void MapKeys(UInputMappingContext& Context, const UInputAction* Action, std::span<const FKeyMapping> Keys)
{
	for (const FKeyMapping& Mapping : Keys)
	{
		Context.MapKey(Action, Mapping.Key, Mapping.Value);
	}
}
}

void MakeInputAssets(FContentBuilder& Content)
{
	const UInputAction* Move = Content.NewAsset<UInputAction>(GamePaths::MoveAction);
	const UInputAction* Mask = Content.NewAsset<UInputAction>(GamePaths::MaskAction);
	const UInputAction* StartRun = Content.NewAsset<UInputAction>(GamePaths::StartRunAction);

	// Lanes under the left hand. The pawn faces -Y, so +X is its right: a positive X steps towards
	// the lane at X +100, a negative X towards X -100, and a Y of ±1 returns to the middle lane.
	const FKeyMapping MoveKeys[] = {
		{EKeys::A, FVector2D(-1.0, 0.0)},
		{EKeys::D, FVector2D(1.0, 0.0)},
		{EKeys::S, FVector2D(0.0, -1.0)},
	};
	// Masks under the right hand, in colour order: X = 1 is Red, Y = 1 Yellow, X = -1 Pink.
	const FKeyMapping MaskKeys[] = {
		{EKeys::J, FVector2D(1.0, 0.0)},
		{EKeys::K, FVector2D(0.0, 1.0)},
		{EKeys::L, FVector2D(-1.0, 0.0)},
	};
	// The menu starts a run on Enter.
	const FKeyMapping StartRunKeys[] = {
		{EKeys::Enter, FVector2D(1.0, 0.0)},
	};

	if (UInputMappingContext* InGame = Content.NewAsset<UInputMappingContext>(GamePaths::InGameMappingContext))
	{
		MapKeys(*InGame, Move, MoveKeys);
		MapKeys(*InGame, Mask, MaskKeys);
	}
	if (UInputMappingContext* MainMenu = Content.NewAsset<UInputMappingContext>(GamePaths::MainMenuMappingContext))
	{
		MapKeys(*MainMenu, StartRun, StartRunKeys);
	}
}
