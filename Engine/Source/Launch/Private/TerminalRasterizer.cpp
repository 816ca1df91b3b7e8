/*
 * Draws a world as characters into a terminal grid. RasterizeWorld collects the visible primitives
 * in front of the view, sorts them and draws them one over another, since the grid keeps no depth.
 * A mesh fills the outline of its projected box with one character, while sprites and texts are
 * written as lines of characters around a projected point. An overlay material can change a look
 * or make it blink before it is drawn.
 */
#include "TerminalRasterizer.h"

#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInstance.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"
#include "TerminalGrid.h"
#include "TerminalProjection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{
constexpr double BlinkHalfPeriodSeconds = 0.1;
// Parents followed from an overlay, so that a loop of parents cannot hang the view.
constexpr int32 MaxMaterialParents = 16;

// The asset a primitive shows, with its box; none for a primitive that draws no asset.
struct FShownAsset
{
	// Points into the asset itself, so it is used within one drawing pass and not kept.
	const FTerminalLook* Look = nullptr;
	FVector BoxExtent = FVector::ZeroVector;
	bool bSprite = false;
};

// What one primitive draws, and how far away.
struct FPrimitiveDraw
{
	const UPrimitiveComponent* Component = nullptr;
	FShownAsset Asset;
	double Depth = 0.0;
	bool bText = false;
};

FShownAsset ShownMesh(const UStreamableRenderAsset* Mesh)
{
	return IsValid(Mesh) ? FShownAsset{&Mesh->TerminalLook, Mesh->BoxExtent} : FShownAsset();
}

FShownAsset ShownAsset(const UPrimitiveComponent* Component)
{
	if (const UStaticMeshComponent* StaticMesh = Cast<UStaticMeshComponent>(Component))
	{
		return ShownMesh(StaticMesh->GetStaticMesh());
	}
	if (const USkeletalMeshComponent* SkeletalMesh = Cast<USkeletalMeshComponent>(Component))
	{
		return ShownMesh(SkeletalMesh->GetSkeletalMeshAsset());
	}
	if (const UPaperSpriteComponent* SpriteComponent = Cast<UPaperSpriteComponent>(Component))
	{
		const UPaperSprite* Sprite = SpriteComponent->GetSprite();
		// A sprite needs no box, because its glyph text is drawn as it stands.
		return IsValid(Sprite) ? FShownAsset{&Sprite->TerminalLook, FVector::ZeroVector, true} : FShownAsset();
	}
	return FShownAsset();
}

bool IsShown(const UPrimitiveComponent* Component)
{
	// The owner counts as well as the component: hiding an actor hides everything it carries, and
	// an actor being destroyed is no longer drawn.
	const AActor* Owner = Component->GetOwner();
	return IsValid(Component) && !Component->bHiddenInGame && Component->IsVisible() && IsValid(Owner) && !Owner->IsHidden()
		&& !Owner->IsActorBeingDestroyed();
}

FTerminalLook LookWithOverlay(const FTerminalLook& Look, const UPrimitiveComponent* Component)
{
	const UMeshComponent* Mesh = Cast<UMeshComponent>(Component);
	const UMaterialInterface* Overlay = Mesh ? Mesh->GetOverlayMaterial() : nullptr;
	if (!IsValid(Overlay))
	{
		return Look;
	}
	const FTerminalLook Over = OverlayLook(Overlay);
	// Merged field by field: an empty glyph or an alpha of 0 in the overlay keeps the mesh's own,
	// and blinking in either look is enough.
	return {
		Over.Glyph.IsEmpty() ? Look.Glyph : Over.Glyph,
		Over.Color.A > 0 ? Over.Color : Look.Color,
		Look.bBlink || Over.bBlink,
	};
}

// The first cell at or after Position for a run of Count cells placed with Alignment (0 starts at
// Position, 0.5 centres on it, 1 ends at it). Far-off positions are clamped well outside the grid.
int32 RunStart(double Position, int32 Count, double Alignment)
{
	// Keeps the value within the range of int32, where the cast is defined.
	constexpr double Limit = 1e6;
	// Four cells centred on 10.0 start at floor(10 - 2 + 0.5) = 8 and cover 8 to 11. A single cell
	// centred on 10.3 gives floor(10.3) = 10, the cell that holds the point.
	return static_cast<int32>(std::floor(std::clamp(Position - Count * Alignment + 0.5, -Limit, Limit)));
}

double HorizontalAlignment(EHorizTextAligment Alignment)
{
	switch (Alignment)
	{
	case EHorizTextAligment::EHTA_Center:
		return 0.5;
	case EHorizTextAligment::EHTA_Right:
		return 1.0;
	default:
		return 0.0;
	}
}

double VerticalAlignment(EVerticalTextAligment Alignment)
{
	switch (Alignment)
	{
	case EVerticalTextAligment::EVRTA_TextCenter:
		return 0.5;
	case EVerticalTextAligment::EVRTA_TextBottom:
		return 1.0;
	default:
		return 0.0;
	}
}

void DrawLines(FTerminalGrid& Grid, const FGridPoint& At, const FString& Text, FColor Color, double AlignX, double AlignY)
{
	TArray<TArray<char32_t>> Lines;
	// One line exists from the start, so Last has a line to return for the first character.
	Lines.AddDefaulted();
	for (const char32_t Character : DecodeUtf8(Text))
	{
		if (Character == U'\n')
		{
			Lines.AddDefaulted();
		}
		else
		{
			Lines.Last().Add(Character);
		}
	}
	// The block is aligned by its number of lines, while each line is aligned by its own length.
	const int32 FirstRow = RunStart(At.Row, Lines.Num(), AlignY);
	for (int32 Line = 0; Line < Lines.Num(); ++Line)
	{
		int32 Column = RunStart(At.Column, Lines[Line].Num(), AlignX);
		for (const char32_t Character : Lines[Line])
		{
			// A blank leaves what is under it, as the gaps between a text's letters do.
			if (Character != U' ')
			{
				Grid.Put(Column, FirstRow + Line, {Character, Color});
			}
			// Blanks advance the column too, which keeps the letters after them in place.
			++Column;
		}
	}
}

void PutCellAt(FTerminalGrid& Grid, const FGridPoint& At, const FTerminalCell& Cell)
{
	// A run of one character, so that the cell is found by the same rounding as a text.
	DrawLines(Grid, At, EncodeUtf8(Cell.Glyph), Cell.Color, 0.5, 0.5);
}

// Fills the cells whose centres lie inside the outline of the box on screen: on each row, the span
// between the outermost crossings of the lines that join the box's projected corners. True when
// any cell, on the grid or off it, was covered.
bool FillBox(FTerminalGrid& Grid, const std::array<FGridPoint, 8>& Corners, const FTerminalCell& Cell)
{
	double MinRow = std::numeric_limits<double>::max();
	double MaxRow = std::numeric_limits<double>::lowest();
	for (const FGridPoint& Corner : Corners)
	{
		MinRow = std::min(MinRow, Corner.Row);
		MaxRow = std::max(MaxRow, Corner.Row);
	}
	// Row r has its centre at r + 0.5. From 2.3 to 5.1 this gives rows 2 to 4, with centres 2.5 to
	// 4.5. The limits one cell outside the grid bound the loop when a near box projects to a huge
	// size.
	const double FirstRow = std::max(std::ceil(MinRow - 0.5), -1.0);
	const double LastRow = std::min(std::floor(MaxRow - 0.5), static_cast<double>(Grid.GetHeight()));
	bool bCovered = false;
	for (double Row = FirstRow; Row <= LastRow; ++Row)
	{
		const double Y = Row + 0.5;
		double Left = std::numeric_limits<double>::max();
		double Right = std::numeric_limits<double>::lowest();
		// Joins every pair of corners, not just the box's edges. The extra lines run inside the
		// outline, so they do not change the outermost crossings, and no table of edges is needed.
		for (size_t A = 0; A < Corners.size(); ++A)
		{
			for (size_t B = A; B < Corners.size(); ++B)
			{
				const FGridPoint& P = Corners[A];
				const FGridPoint& Q = Corners[B];
				// Both ends lie on the same side of the row's centre line, so there is no
				// crossing. From column 4, row 2 to column 8, row 6, the line crosses 3.5 at 4 +
				// 1.5 * 4 / 4 = 5.5.
				if ((P.Row - Y) * (Q.Row - Y) > 0.0)
				{
					continue;
				}
				// A line along the row lies on it from end to end.
				const double XP = P.Row == Q.Row ? P.Column : P.Column + (Y - P.Row) * (Q.Column - P.Column) / (Q.Row - P.Row);
				// A line that is not level crosses at one point, so both ends are the same.
				const double XQ = P.Row == Q.Row ? Q.Column : XP;
				Left = std::min({Left, XP, XQ});
				Right = std::max({Right, XP, XQ});
			}
		}
		const double FirstColumn = std::max(std::ceil(Left - 0.5), -1.0);
		const double LastColumn = std::min(std::floor(Right - 0.5), static_cast<double>(Grid.GetWidth()));
		// Taken from the limits before clamping, so a span beside the grid still counts. A span
		// from 3.6 to 4.4 holds no centre: it would start at 4 and end at 3.
		bCovered |= std::ceil(Left - 0.5) <= std::floor(Right - 0.5);
		for (double Column = FirstColumn; Column <= LastColumn; ++Column)
		{
			Grid.Put(static_cast<int32>(Column), static_cast<int32>(Row), Cell);
		}
	}
	return bCovered;
}

void DrawAsset(FTerminalGrid& Grid, const FTerminalView& View, const UPrimitiveComponent* Component,
	const FShownAsset& Asset, double GameSeconds)
{
	const FTerminalLook Look = LookWithOverlay(*Asset.Look, Component);
	// An empty glyph draws nothing, and returning here also means that the first character taken
	// below exists.
	if (Look.Glyph.IsEmpty() || (Look.bBlink && !IsBlinkShown(GameSeconds)))
	{
		return;
	}
	const FTransform& Transform = Component->GetComponentTransform();
	const FGridPoint Centre = ProjectToGrid(View, Grid.GetWidth(), Grid.GetHeight(), Transform.GetLocation());
	if (Asset.bSprite)
	{
		DrawLines(Grid, Centre, Look.Glyph, Look.Color, 0.5, 0.5);
		return;
	}
	// A mesh uses the first character of its glyph; a sprite uses the whole text.
	const FTerminalCell Cell{DecodeUtf8(Look.Glyph)[0], Look.Color};
	std::array<FGridPoint, 8> Corners;
	for (size_t Index = 0; Index < Corners.size(); ++Index)
	{
		// The three bits of Index choose the signs of X, Y and Z: index 5 is +X, -Y, +Z. The
		// corners are in the component's own space, so its transform brings in rotation and scale.
		const FVector Corner((Index & 1) ? Asset.BoxExtent.X : -Asset.BoxExtent.X,
			(Index & 2) ? Asset.BoxExtent.Y : -Asset.BoxExtent.Y, (Index & 4) ? Asset.BoxExtent.Z : -Asset.BoxExtent.Z);
		Corners[Index] = ProjectToGrid(View, Grid.GetWidth(), Grid.GetHeight(), Transform.TransformPosition(Corner));
	}
	// A box too small or too thin to cover a cell's centre still shows as one cell at its middle.
	if (!FillBox(Grid, Corners, Cell))
	{
		PutCellAt(Grid, Centre, Cell);
	}
}

void DrawText(FTerminalGrid& Grid, const FTerminalView& View, const UTextRenderComponent* Text)
{
	// Depth moves the anchor of a text but not its size, as each character takes one cell.
	const FGridPoint At = ProjectToGrid(View, Grid.GetWidth(), Grid.GetHeight(), Text->GetComponentLocation());
	DrawLines(Grid, At, Text->Text.ToString(), Text->TextRenderColor, HorizontalAlignment(Text->HorizontalAlignment),
		VerticalAlignment(Text->VerticalAlignment));
}
}

FTerminalLook OverlayLook(const UMaterialInterface* Material)
{
	for (int32 Step = 0; IsValid(Material) && Step < MaxMaterialParents; ++Step)
	{
		// This value says that the material has no look of its own, so its parent is asked. The
		// first look found is used whole and not mixed with those further up.
		if (!(Material->TerminalLook == UMaterialInterface::KeepMeshTerminalLook))
		{
			return Material->TerminalLook;
		}
		const UMaterialInstance* Instance = Cast<UMaterialInstance>(Material);
		// A material that is not an instance has no parent and ends the search.
		Material = Instance ? Instance->Parent.Get() : nullptr;
	}
	return UMaterialInterface::KeepMeshTerminalLook;
}

bool IsBlinkShown(double GameSeconds)
{
	// Even half periods are shown: 0.05 s falls in period 0 and shows, 0.15 s in period 1 and
	// hides, 0.25 s in period 2 and shows again.
	return static_cast<int64>(std::floor(GameSeconds / BlinkHalfPeriodSeconds)) % 2 == 0;
}

void RasterizeWorld(const UWorld* World, FTerminalGrid& Grid)
{
	// Resetting to the same size clears the last picture, so without a world the grid is left
	// blank.
	Grid.Reset(Grid.GetWidth(), Grid.GetHeight());
	if (!World)
	{
		return;
	}
	const FTerminalView View = FindTerminalView(World);
	TArray<FPrimitiveDraw> Draws;
	for (const AActor* Actor : World->GetActors())
	{
		if (!IsValid(Actor))
		{
			continue;
		}
		for (const UActorComponent* Component : Actor->GetComponents())
		{
			const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (!Primitive || !IsShown(Primitive))
			{
				continue;
			}
			const bool bText = Primitive->IsA<UTextRenderComponent>();
			const FShownAsset Asset = ShownAsset(Primitive);
			// A text has no asset look, so it has to be let through by its own flag.
			if (!bText && !Asset.Look)
			{
				continue;
			}
			// Measured at the component's origin, which decides for the whole primitive whether it
			// is drawn and in which order.
			const double Depth = (Primitive->GetComponentLocation() - View.Location) | View.Forward;
			if (IsInFrontOfView(View, Depth))
			{
				Draws.Add({Primitive, Asset, Depth, bText});
			}
		}
	}
	// Texts go after everything else, and within each group the farthest comes first, so nearer
	// things overwrite it. Meshes at 200 and 500 and a text at 900 are drawn as 500, 200, text.
	// The stable sort keeps equal depths in the order of collection, so they do not swap between
	// frames.
	std::stable_sort(Draws.begin(), Draws.end(), [](const FPrimitiveDraw& A, const FPrimitiveDraw& B)
		{ return A.bText != B.bText ? B.bText : A.Depth > B.Depth; });
	for (const FPrimitiveDraw& Draw : Draws)
	{
		if (Draw.bText)
		{
			// The cast holds because bText was set from the component's class when it was
			// collected.
			DrawText(Grid, View, static_cast<const UTextRenderComponent*>(Draw.Component));
		}
		else
		{
			DrawAsset(Grid, View, Draw.Component, Draw.Asset, World->WorldClockSeconds);
		}
	}
}
