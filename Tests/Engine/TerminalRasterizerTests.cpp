/*
 * Draws small worlds into a character grid and compares the result with pictures written out as
 * text. The fixture builds a world whose player controller looks through a camera actor; a test
 * then spawns boxes, texts or sprites, and Draw rasterizes the world as it stands at that moment.
 * Other tests call the view search, the projection, the overlay lookup, the grid and the UTF-8
 * functions directly, so that a wrong picture can be traced to one step. Cases that share a world
 * destroy their actor before the next one is drawn.
 */
#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Internationalization/Text.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"
#include "TerminalGrid.h"
#include "TerminalProjection.h"
#include "TerminalRasterizer.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"

#include <string>

namespace
{
// A 40 by 10 grid seen through an orthographic camera 40 units wide, standing at X -1000 and
// looking along +X: one unit of Y is one column (Y 0 between columns 19 and 20), two units of Z one
// row (Z 0 between rows 4 and 5, Z up).
constexpr int32 GridWidth = 40;
// With this camera a point lies at column 20 + Y and row 5 - Z / 2, and its cell is the whole part
// of each: Y 12.2, Z -0.5 gives 32.2 and 5.25, so column 32, row 5.
constexpr int32 GridHeight = 10;
const FVector CameraLocation(-1000.0, 0.0, 0.0);
const FColor Orange(255, 165, 0);

// The grid's rows with their trailing blanks cut, so pictures read as they are drawn.
TArray<FString> Picture(const FTerminalGrid& Grid)
{
	TArray<FString> Rows;
	for (int32 Row = 0; Row < Grid.GetHeight(); ++Row)
	{
		std::string Text = Grid.RowText(Row).ToStdString();
		// On a blank row the search returns npos, and npos + 1 wraps to 0, so the whole row is
		// erased.
		Text.erase(Text.find_last_not_of(' ') + 1);
		Rows.Add(FString(Text));
	}
	return Rows;
}

void ExpectPicture(const FTerminalGrid& Grid, const TArray<FString>& Expected)
{
	const TArray<FString> Actual = Picture(Grid);
	// Stops the comparison before a missing row is indexed. It returns from this helper only; the
	// calling test goes on.
	ASSERT_EQ(Actual.Num(), Expected.Num());
	for (int32 Row = 0; Row < Actual.Num(); ++Row)
	{
		EXPECT_STREQ(*Actual[Row], *Expected[Row]) << "row " << Row;
	}
}

FString Spaces(int32 Count)
{
	// Count must not be negative: the cast would turn it into a huge size.
	return FString(std::string(static_cast<size_t>(Count), ' '));
}

FString Repeat(const char* Glyph, int32 Count)
{
	FString Text;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Text += Glyph;
	}
	return Text;
}

class TerminalRasterizerTest : public testing::Test
{
protected:
	// The camera becomes the actor's root before the actor is moved, because an actor's location
	// is that of its root. The view target comes last and is what leads the rasterizer from the
	// controller to this camera.
	void SetUp() override
	{
		World = UWorld::CreateWorld("TerminalRasterizerTest");
		Controller = World->SpawnActor<APlayerController>();
		CameraActor = World->SpawnActor<AActor>();
		Camera = NewObject<UCameraComponent>(CameraActor);
		CameraActor->SetRootComponent(Camera);
		Camera->ProjectionMode = ECameraProjectionMode::Orthographic;
		Camera->OrthoWidth = static_cast<float>(GridWidth);
		CameraActor->SetActorLocation(CameraLocation);
		World->BeginPlay();
		Controller->SetViewTargetWithParams(CameraActor);
	}
	void TearDown() override { World->DestroyWorld(); }

	// Extent is half the size of the box: 4 along Y spans eight columns.
	UStaticMesh* MakeMesh(const FVector& Extent, FTerminalLook Look)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>(World);
		Mesh->BoxExtent = Extent;
		Mesh->TerminalLook = std::move(Look);
		return Mesh;
	}

	// An actor whose root shows Mesh, standing at Location.
	UStaticMeshComponent* SpawnMesh(UStaticMesh* Mesh, const FVector& Location)
	{
		AActor* Actor = World->SpawnActor<AActor>();
		UStaticMeshComponent* Component = NewObject<UStaticMeshComponent>(Actor);
		Actor->SetRootComponent(Component);
		Component->SetStaticMesh(Mesh);
		Actor->SetActorLocation(Location);
		return Component;
	}

	// Each box gets a mesh of its own, so a test may change the look of one without touching
	// another.
	UStaticMeshComponent* SpawnBox(const FVector& Location, const FVector& Extent, const char* Glyph, FColor Color = FColor::White)
	{
		return SpawnMesh(MakeMesh(Extent, {Glyph, Color}), Location);
	}

	UTextRenderComponent* SpawnText(const FVector& Location, const char* Text,
		EHorizTextAligment Horizontal = EHorizTextAligment::EHTA_Center,
		EVerticalTextAligment Vertical = EVerticalTextAligment::EVRTA_TextCenter)
	{
		AActor* Actor = World->SpawnActor<AActor>();
		UTextRenderComponent* Component = NewObject<UTextRenderComponent>(Actor);
		Actor->SetRootComponent(Component);
		Component->SetText(FText::DisplayTextFromString(Text));
		Component->SetHorizontalAlignment(Horizontal);
		Component->SetVerticalAlignment(Vertical);
		Actor->SetActorLocation(Location);
		return Component;
	}

	UPaperSpriteComponent* SpawnSprite(const FVector& Location, const char* Glyph, FColor Color)
	{
		UPaperSprite* Sprite = NewObject<UPaperSprite>(World);
		Sprite->TerminalLook = {Glyph, Color};
		AActor* Actor = World->SpawnActor<AActor>();
		UPaperSpriteComponent* Component = NewObject<UPaperSpriteComponent>(Actor);
		Actor->SetRootComponent(Component);
		Component->SetSprite(Sprite);
		Actor->SetActorLocation(Location);
		return Component;
	}

	// The grid is new on each call, so nothing from an earlier picture can remain in it.
	FTerminalGrid Draw() const
	{
		FTerminalGrid Grid(GridWidth, GridHeight);
		RasterizeWorld(World, Grid);
		return Grid;
	}

	// Plain pointers into the world, good until TearDown destroys it. gtest builds a new fixture
	// for each test, so SetUp fills them afresh.
	UWorld* World = nullptr;
	APlayerController* Controller = nullptr;
	AActor* CameraActor = nullptr;
	UCameraComponent* Camera = nullptr;
};

// A text is centred on its point: the five letters of SCORE around column 20 would start at 17.5,
// which rounds up to 18. The two glyphs of the sprite around column 8 start at 7.
TEST_F(TerminalRasterizerTest, MeshesTextsAndSpritesStandWhereTheCameraSeesThem)
{
	// Y -4 to 4 covers the centres of columns 16 to 23, Z -2 to 2 those of rows 4 and 5.
	SpawnBox(FVector(0.0, 0.0, 0.0), FVector(1.0, 4.0, 2.0), "#", Orange);
	SpawnText(FVector(0.0, 0.0, 6.0), "SCORE")->SetTextRenderColor(FColor::Yellow);
	SpawnSprite(FVector(0.0, -12.0, -6.0), "<3", FColor::Red);
	// Too small to cover a cell's centre: the cell it stands in.
	SpawnBox(FVector(0.0, 12.2, -0.5), FVector(0.1, 0.1, 0.1), "@");
	// No box at all: a glyph where it stands.
	SpawnBox(FVector(0.0, -18.0, 8.0), FVector::ZeroVector, "x");

	const FTerminalGrid Grid = Draw();

	ExpectPicture(Grid, {
		"",
		"  x",
		Spaces(18) + "SCORE",
		"",
		Spaces(16) + "########",
		Spaces(16) + "########" + Spaces(8) + "@",
		"",
		"",
		Spaces(7) + "<3",
		"",
	});
	EXPECT_EQ(Grid.Get(16, 4).Color, Orange);
	EXPECT_EQ(Grid.Get(20, 2).Color, FColor::Yellow);
	EXPECT_EQ(Grid.Get(7, 8).Color, FColor::Red);
	EXPECT_EQ(Grid.Get(32, 5).Color, FColor::White);
}

TEST_F(TerminalRasterizerTest, FartherDrawsFirstAndTextsComeLast)
{
	// The near box is spawned first: the order of the world does not decide.
	SpawnBox(FVector(-100.0, 0.0, -1.0), FVector(1.0, 2.0, 0.5), "N");
	// The camera stands at X -1000, so this box is at depth 1100 and N at 900. N covers row 5
	// only, as its Z from -1.5 to -0.5 spans rows 5.25 to 5.75 and takes in the centre at 5.5.
	SpawnBox(FVector(100.0, 0.0, 0.0), FVector(1.0, 4.0, 2.0), "F");
	// Behind both boxes, yet over them; of two texts the nearer wins, and a blank in a text lets
	// what is under it show.
	SpawnText(FVector(500.0, 0.0, 2.0), "far text");
	// Depth 1400 against 1500 for the text before it. Both are centred on column 20: eight letters
	// start at 16, these four at 18, so they replace letters three to six.
	SpawnText(FVector(400.0, 0.0, 2.0), "NEAR");
	SpawnText(FVector(600.0, 0.0, -1.0), "o  o");

	ExpectPicture(Draw(), {
		"",
		"",
		"",
		"",
		Spaces(16) + "faNEARxt",
		Spaces(16) + "FFoNNoFF",
		"",
		"",
		"",
		"",
	});
}

// Half cells round up. Centred on column 20, AB starts at 19 and CDE at 18.5, so 19 too. Centred
// on row 5, one line starts at 4.5, so row 5, and two lines start at row 4; aligned to the bottom,
// two lines start at row 3.
TEST_F(TerminalRasterizerTest, TextsAlignOnTheirPoint)
{
	struct FAlignCase
	{
		const char* Name;
		const char* Text;
		EHorizTextAligment Horizontal;
		EVerticalTextAligment Vertical;
		// The grid row of the first line of text; the rows outside the text must stay blank.
		int32 FirstRow;
		TArray<FString> Rows;
	};
	// The point is Y 0, Z 0: between columns 19 and 20, between rows 4 and 5.
	const FAlignCase Cases[] = {
		{"left, top", "AB", EHorizTextAligment::EHTA_Left, EVerticalTextAligment::EVRTA_TextTop, 5, {Spaces(20) + "AB"}},
		{"centre, centre", "AB", EHorizTextAligment::EHTA_Center, EVerticalTextAligment::EVRTA_TextCenter, 5, {Spaces(19) + "AB"}},
		{"right, bottom", "AB", EHorizTextAligment::EHTA_Right, EVerticalTextAligment::EVRTA_TextBottom, 4, {Spaces(18) + "AB"}},
		{"quad top reads as top", "AB", EHorizTextAligment::EHTA_Left, EVerticalTextAligment::EVRTA_QuadTop, 5, {Spaces(20) + "AB"}},
		{"two lines, centred", "AB\nCDE", EHorizTextAligment::EHTA_Center, EVerticalTextAligment::EVRTA_TextCenter, 4,
			{Spaces(19) + "AB", Spaces(19) + "CDE"}},
		{"two lines, bottom", "AB\nCDE", EHorizTextAligment::EHTA_Left, EVerticalTextAligment::EVRTA_TextBottom, 3,
			{Spaces(20) + "AB", Spaces(20) + "CDE"}},
	};
	for (const FAlignCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UTextRenderComponent* Text = SpawnText(FVector::ZeroVector, Case.Text, Case.Horizontal, Case.Vertical);
		TArray<FString> Expected;
		for (int32 Row = 0; Row < GridHeight; ++Row)
		{
			const int32 Line = Row - Case.FirstRow;
			Expected.Add(Line >= 0 && Line < Case.Rows.Num() ? Case.Rows[Line] : FString());
		}
		ExpectPicture(Draw(), Expected);
		// The cases share one point, so a text left behind would show in the next picture.
		Text->GetOwner()->Destroy();
	}
}

TEST_F(TerminalRasterizerTest, ABoxFillsItsOutlineOnScreen)
{
	// Seen from above: Y runs along the columns, X up the rows (two units a row).
	CameraActor->SetActorLocation(FVector(0.0, 0.0, 1000.0));
	CameraActor->SetActorRotation(FRotator(-90.0, 0.0, 0.0));
	UStaticMeshComponent* Box = SpawnBox(FVector::ZeroVector, FVector(4.0, 4.0, 1.0), "#");

	// Turned by 45 degrees the square stands on a corner: its half diagonal is 5.66.
	Box->SetWorldRotation(FRotator(0.0, 45.0, 0.0));
	// A cell is filled when its centre lies inside the outline. Row centres are at X 1, 3 and 5
	// either side of the middle, where the half width is 5.66 less that: 4.66, 2.66 and 0.66.
	// Column centres lie at 0.5, 1.5 and so on, which gives 10, 6 and 2 cells.
	const TArray<FString> Diamond = {
		"",
		"",
		Spaces(19) + "##",
		Spaces(17) + "######",
		Spaces(15) + "##########",
		Spaces(15) + "##########",
		Spaces(17) + "######",
		Spaces(19) + "##",
		"",
		"",
	};
	ExpectPicture(Draw(), Diamond);

	// A mirrored scale covers the same cells.
	Box->SetWorldScale3D(FVector(1.0, -1.0, 1.0));
	// The negative scale reverses the order in which the corners run around the outline, so the
	// fill must not depend on that direction.
	ExpectPicture(Draw(), Diamond);

	// Larger than the screen: every cell; far off it: none.
	Box->SetWorldRotation(FRotator::ZeroRotator);
	Box->SetWorldScale3D(FVector(100.0, 100.0, 1.0));
	const FTerminalGrid Covered = Draw();
	for (int32 Row = 0; Row < GridHeight; ++Row)
	{
		EXPECT_STREQ(*Covered.RowText(Row), *Repeat("#", GridWidth)) << "row " << Row;
	}
	Box->SetWorldScale3D(FVector::OneVector);
	// The column comes out near -1e12, far beyond an int32, so the bounds have to be cut to the
	// grid before they become cell indices.
	Box->SetWorldLocation(FVector(1e12, -1e12, 0.0));
	ExpectPicture(Draw(), TArray<FString>{"", "", "", "", "", "", "", "", "", ""});
}

TEST_F(TerminalRasterizerTest, OnlyVisiblePrimitivesOfShownActorsWithALookAreDrawn)
{
	struct FHideCase
	{
		const char* Name;
		std::function<void(UStaticMeshComponent&)> Hide;
	};
	// The last case puts the centre of the box at depth -1 with its near face just on the camera's
	// plane, at depth 0; it must still not be drawn.
	const FHideCase Cases[] = {
		{"hidden in game", [](UStaticMeshComponent& Box) { Box.SetHiddenInGame(true); }},
		{"not visible", [](UStaticMeshComponent& Box) { Box.SetVisibility(false); }},
		{"its actor hidden", [](UStaticMeshComponent& Box) { Box.GetOwner()->SetActorHiddenInGame(true); }},
		{"its actor destroyed", [](UStaticMeshComponent& Box) { Box.GetOwner()->Destroy(); }},
		{"no mesh", [](UStaticMeshComponent& Box) { Box.SetStaticMesh(nullptr); }},
		{"an empty glyph", [](UStaticMeshComponent& Box) { Box.GetStaticMesh()->TerminalLook.Glyph = FString(); }},
		{"behind the camera", [](UStaticMeshComponent& Box) { Box.SetWorldLocation(FVector(-1001.0, 0.0, 0.0)); }},
	};
	for (const FHideCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UStaticMeshComponent* Box = SpawnBox(FVector::ZeroVector, FVector(1.0, 2.0, 2.0), "#");
		// The box has to be seen first, or the blank cell after Hide would prove nothing.
		ASSERT_EQ(Draw().Get(19, 4).Glyph, U'#');
		Case.Hide(*Box);
		EXPECT_EQ(Draw().Get(19, 4).Glyph, U' ');
		Box->GetOwner()->Destroy();
	}
}

TEST_F(TerminalRasterizerTest, SkeletalMeshesAndSpritesShowTheirAssetsLook)
{
	USkeletalMesh* Body = NewObject<USkeletalMesh>(World);
	Body->BoxExtent = FVector(1.0, 1.0, 2.0);
	Body->TerminalLook = {"@", FColor::Magenta};
	AActor* Actor = World->SpawnActor<AActor>();
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor);
	Actor->SetRootComponent(Mesh);
	UPaperSpriteComponent* Sprite = SpawnSprite(FVector(0.0, 10.0, 1.0), "<3", FColor::Red);

	// The component has no asset yet, and without one there is neither a box nor a glyph to draw.
	EXPECT_EQ(Draw().Get(19, 4).Glyph, U' ');
	Mesh->SetSkeletalMeshAsset(Body);
	const FTerminalGrid Grid = Draw();
	// RowText keeps the trailing blanks, so all 40 columns are spelled out. The body covers
	// columns 19 and 20, and the sprite, centred on column 30, starts at 29.
	EXPECT_STREQ(*Grid.RowText(4), *(Spaces(19) + "@@" + Spaces(8) + "<3" + Spaces(9)));
	EXPECT_EQ(Grid.Get(19, 4).Color, FColor::Magenta);

	Sprite->SetSprite(nullptr);
	EXPECT_EQ(Draw().Get(29, 4).Glyph, U' ');
}

// An overlay replaces only what it states: an empty glyph keeps the mesh's glyph, and a
// transparent colour keeps the mesh's colour. A blinking look hides the whole mesh in its off
// phase, so the cell reads as blank and white, not as the plain mesh. The three blinking cases
// fall in successive tenths of a second.
TEST_F(TerminalRasterizerTest, AnOverlayShowsTheMeshInItsLook)
{
	UMaterialInstanceConstant* Base = NewObject<UMaterialInstanceConstant>(World);
	struct FOverlayCase
	{
		const char* Name;
		FTerminalLook OverlayLook;
		bool bThroughParent;
		double GameSeconds;
		char32_t Glyph;
		FColor Color;
	};
	const FOverlayCase Cases[] = {
		{"no overlay look", UMaterialInterface::KeepMeshTerminalLook, false, 0.0, U'#', FColor::White},
		{"a colour", {"", FColor::Cyan}, false, 0.0, U'#', FColor::Cyan},
		{"a glyph", {"*", FColor::Transparent}, false, 0.0, U'*', FColor::White},
		{"from the parent of a dynamic instance", {"", FColor::Cyan}, true, 0.0, U'#', FColor::Cyan},
		{"blinking, shown", {"", FColor::Yellow, true}, true, 0.05, U'#', FColor::Yellow},
		{"blinking, hidden", {"", FColor::Yellow, true}, true, 0.15, U' ', FColor::White},
		{"blinking, shown again", {"", FColor::Yellow, true}, true, 0.25, U'#', FColor::Yellow},
	};
	for (const FOverlayCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UStaticMeshComponent* Box = SpawnBox(FVector::ZeroVector, FVector(1.0, 2.0, 2.0), "#");
		// Base is shared by the cases, so its look is set again for each one.
		Base->TerminalLook = Case.OverlayLook;
		UMaterialInterface* Overlay = Base;
		if (Case.bThroughParent)
		{
			// The new instance is given no look here, so the one expected has to come from its
			// parent.
			Overlay = NewMaterialInstanceDynamic(Base, World);
		}
		Box->SetOverlayMaterial(Overlay);
		// Sets the clock directly instead of ticking the world, so the blink is sampled at exactly
		// this time.
		World->WorldClockSeconds = Case.GameSeconds;
		const FTerminalCell Cell = Draw().Get(19, 4);
		EXPECT_EQ(Cell.Glyph, Case.Glyph);
		EXPECT_EQ(Cell.Color, Case.Color);
		Box->GetOwner()->Destroy();
	}
}

TEST_F(TerminalRasterizerTest, OverlayLookFollowsParentsAndSurvivesALoop)
{
	UMaterialInstanceConstant* First = NewObject<UMaterialInstanceConstant>(World);
	UMaterialInstanceConstant* Second = NewObject<UMaterialInstanceConstant>(World);
	First->Parent = Second;
	Second->Parent = First;
	// Neither material has a look of its own, so the walk up the parents goes round in a circle
	// and has to end by itself.
	EXPECT_EQ(OverlayLook(First), UMaterialInterface::KeepMeshTerminalLook);
	EXPECT_EQ(OverlayLook(nullptr), UMaterialInterface::KeepMeshTerminalLook);

	Second->TerminalLook = {"!", FColor::Red};
	EXPECT_EQ(OverlayLook(First), Second->TerminalLook);
	First->TerminalLook = {"", FColor::Green};
	// A material's own look wins over its parent's, although Second still has one.
	EXPECT_EQ(OverlayLook(First), First->TerminalLook);
}

struct FViewCase
{
	const char* Name;
	FVector Location;
	FRotator Rotation;
};

TEST_F(TerminalRasterizerTest, TheCameraFramesWhatLiesAlongItsAxes)
{
	const FViewCase Cases[] = {
		{"along +X", FVector(-1000.0, 0.0, 0.0), FRotator::ZeroRotator},
		{"turned a quarter", FVector(50.0, -300.0, 20.0), FRotator(0.0, 90.0, 0.0)},
		{"the game's view", FVector(1100.0, 636.0, 1353.0), FRotator(-45.0, 210.0, 0.0)},
		{"rolled", FVector(0.0, 0.0, 0.0), FRotator(10.0, -30.0, 25.0)},
	};
	for (const FViewCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		CameraActor->SetActorLocation(Case.Location);
		CameraActor->SetActorRotation(Case.Rotation);
		const FTerminalView View = FindTerminalView(World);
		EXPECT_EQ(View.ProjectionMode, ECameraProjectionMode::Orthographic);
		const FQuat Rotation = Case.Rotation.Quaternion();
		ExpectVectorNear(View.Forward, Rotation.GetForwardVector(), 1e-9);

		// Six units right and four up, 100 ahead: six columns right of the centre, two rows up.
		const FVector Point = Case.Location + Rotation.GetForwardVector() * 100.0 + Rotation.GetRightVector() * 6.0
			+ Rotation.GetUpVector() * 4.0;
		// Column and row are fractions counted from the top left corner, not cell indices: 20 + 6
		// = 26 and 5 - 4 / 2 = 3.
		const FGridPoint At = ProjectToGrid(View, GridWidth, GridHeight, Point);
		EXPECT_NEAR(At.Column, 26.0, 1e-9);
		EXPECT_NEAR(At.Row, 3.0, 1e-9);
		// Depth is measured along the view direction; the straight distance to the point would be
		// about 100.26.
		EXPECT_NEAR(At.Depth, 100.0, 1e-9);
	}
}

TEST_F(TerminalRasterizerTest, PerspectiveShrinksWithDepthAndStopsAtTheNearPlane)
{
	Camera->ProjectionMode = ECameraProjectionMode::Perspective;
	Camera->SetFieldOfView(90.f);
	CameraActor->SetActorLocation(FVector::ZeroVector);
	const FTerminalView View = FindTerminalView(World);

	// At depth 100 a 90 degree view is 200 wide: 0.2 columns a unit, 0.1 rows.
	const FGridPoint Right = ProjectToGrid(View, GridWidth, GridHeight, FVector(100.0, 50.0, 0.0));
	EXPECT_NEAR(Right.Column, 30.0, 1e-9);
	EXPECT_NEAR(Right.Row, 5.0, 1e-9);
	// Twice as deep, the view is 400 wide and a unit is 0.05 rows, so 50 units up is 2.5 rows
	// above the middle.
	const FGridPoint Up = ProjectToGrid(View, GridWidth, GridHeight, FVector(200.0, 0.0, 50.0));
	EXPECT_NEAR(Up.Row, 2.5, 1e-9);
	// Nearer than the near plane: placed as on it.
	const FGridPoint Near = ProjectToGrid(View, GridWidth, GridHeight, FVector(5.0, 5.0, 0.0));
	// Five units make ten columns here, the scale of a view 20 units wide, as it is at depth 10.
	// At its true depth of 5 the point would land on column 40. Only the placement is clamped; the
	// depth stays 5.
	EXPECT_NEAR(Near.Column, 30.0, 1e-9);
	EXPECT_NEAR(Near.Depth, 5.0, 1e-9);

	// The limit itself still counts as in front: the near plane in perspective, depth 0 in
	// orthographic.
	EXPECT_TRUE(IsInFrontOfView(View, TerminalNearPlane));
	EXPECT_FALSE(IsInFrontOfView(View, TerminalNearPlane - 0.1));
	FTerminalView Orthographic = View;
	Orthographic.ProjectionMode = ECameraProjectionMode::Orthographic;
	EXPECT_TRUE(IsInFrontOfView(Orthographic, 0.0));
	EXPECT_FALSE(IsInFrontOfView(Orthographic, -0.1));

	SpawnBox(FVector(100.0, 0.0, 0.0), FVector(1.0, 10.0, 10.0), "#");
	// Has the same offsets from the view axis as the box ahead, so it would land on the same cells
	// if it were not rejected for its depth.
	SpawnBox(FVector(-100.0, 0.0, 0.0), FVector(1.0, 10.0, 10.0), "B");
	// 20 units wide at depth 100: four columns.
	EXPECT_STREQ(*Draw().RowText(5), *(Spaces(18) + "####" + Spaces(18)));
}

TEST_F(TerminalRasterizerTest, TheViewComesFromTheViewTargetsActiveCamera)
{
	// With the first camera inactive, the second one on the same actor has to be found.
	Camera->SetActive(false);
	UCameraComponent* Second = NewObject<UCameraComponent>(CameraActor);
	Second->AttachDuringConstruction(Camera);
	Second->SetRelativeLocation(FVector(0.0, 0.0, 300.0));
	Second->OrthoWidth = 123.f;
	FTerminalView View = FindTerminalView(World);
	// The second camera hangs on the first, so its relative 300 adds to the actor's location.
	EXPECT_EQ(View.Location, FVector(-1000.0, 0.0, 300.0));
	EXPECT_EQ(View.OrthoWidth, 123.f);
	// Second keeps the default mode, while the fixture set Camera to orthographic: the mode must
	// come from the active camera too.
	EXPECT_EQ(View.ProjectionMode, ECameraProjectionMode::Perspective);

	// No active camera: the target's own place, with a camera's defaults.
	Second->SetActive(false);
	CameraActor->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	View = FindTerminalView(World);
	EXPECT_EQ(View.Location, CameraLocation);
	ExpectVectorNear(View.Forward, FVector(0.0, 1.0, 0.0), 1e-9);
	EXPECT_EQ(View.ProjectionMode, ECameraProjectionMode::Perspective);
	EXPECT_EQ(View.FieldOfView, 90.f);

	// A view target that is gone leaves the controller's own view.
	CameraActor->Destroy();
	View = FindTerminalView(World);
	EXPECT_EQ(View.Location, Controller->GetActorLocation());

	// No controller: from the origin along X.
	Controller->Destroy();
	View = FindTerminalView(World);
	EXPECT_EQ(View.Location, FVector::ZeroVector);
	EXPECT_EQ(View.Forward, FVector::ForwardVector);
	FTerminalGrid Grid(4, 2);
	// Without a world the grid must keep its size and stay blank.
	RasterizeWorld(nullptr, Grid);
	EXPECT_EQ(Grid.GetWidth(), 4);
	EXPECT_STREQ(*Grid.RowText(1), "    ");
}

// Reading outside is as harmless as writing: Get gives a default cell and RowText an empty string.
// A text that runs over the right edge is cut and does not continue on the next row, so only a and
// b of abc are kept.
TEST(TerminalGridTest, WritesOutsideAreDroppedAndSizesNeverGoBelowZero)
{
	FTerminalGrid Grid(3, 2);
	Grid.Put(-1, 0, {U'x'});
	Grid.Put(3, 0, {U'x'});
	Grid.Put(0, 2, {U'x'});
	Grid.PutText(1, 1, "abc", FColor::Green);
	EXPECT_STREQ(*Grid.RowText(0), "   ");
	EXPECT_STREQ(*Grid.RowText(1), " ab");
	EXPECT_EQ(Grid.Get(2, 1).Color, FColor::Green);
	EXPECT_EQ(Grid.Get(5, 5), FTerminalCell());
	EXPECT_STREQ(*Grid.RowText(2), "");

	Grid.Reset(-4, -1);
	EXPECT_EQ(Grid.GetWidth(), 0);
	EXPECT_EQ(Grid.GetHeight(), 0);
	// Passes by returning: an empty grid has no cell that could take the write.
	Grid.Put(0, 0, {U'x'});
}

struct FUtf8Case
{
	const char* Name;
	const char* Bytes;
	TArray<char32_t> Characters;
};

TEST(TerminalGridTest, TextIsReadAsUtf8)
{
	// A malformed sequence gives one U+FFFD for each of its bytes, as decoding resumes at the very
	// next byte. F4 90 80 80 would be 0x110000, one past the last character. The stray byte's
	// literal is split because the hex escape would otherwise take in the b.
	const FUtf8Case Cases[] = {
		{"ASCII", "Ab", {U'A', U'b'}},
		{"two bytes", "\xC3\xA9", {0xE9}},
		{"three bytes", "\xE2\x96\x88", {0x2588}},
		{"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
		{"a stray byte", "a\xFF" "b", {U'a', 0xFFFD, U'b'}},
		{"cut short", "\xE2\x96", {0xFFFD, 0xFFFD}},
		{"overlong", "\xC0\x80", {0xFFFD, 0xFFFD}},
		{"a surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
		{"past the last character", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
	};
	for (const FUtf8Case& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(DecodeUtf8(Case.Bytes), Case.Characters);
	}
	// One character for each encoded length, from one byte to four.
	for (const char32_t Character : {char32_t(U'A'), char32_t(0xE9), char32_t(0x2588), char32_t(0x1F600)})
	{
		EXPECT_EQ(DecodeUtf8(EncodeUtf8(Character)), TArray<char32_t>{Character});
	}
	// Surrogates and values past 0x10FFFF have no UTF-8 form, so they are written as the
	// replacement character and do not survive a round trip.
	EXPECT_EQ(EncodeUtf8(0xD800), EncodeUtf8(0xFFFD));
	EXPECT_EQ(EncodeUtf8(0x110000), EncodeUtf8(0xFFFD));
}
}
