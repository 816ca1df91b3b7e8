/*
 * Checks the in-world display of score, multiplier, survive time and lives. The Tick functions can
 * be called directly to test their formatting, or reached through delegates once CustomBeginPlay
 * has bound them to the game manager and its player. The order matters: HeartSprites must be set
 * before begin play for the hearts to be filled, and GameManagerRef before CustomBeginPlay for
 * anything to be bound. Three distinguishable sprites let the tests tell a held heart, a lost one
 * and one that was left alone.
 */
#include "Components/SceneComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "Gameplay/WidgetInWorld.h"
#include "Kismet/GameplayStatics.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"
#include "ReflectedInterfaceChecks.h"

#include <limits>

namespace
{
// Each test gets a new world with a manager and a widget that do not know each other. Tests that
// need the link set GameManagerRef themselves.
class WidgetInWorldTest : public testing::Test
{
protected:
	// The world is left before its begin play, so a test can first set sprites or references and
	// then choose when play starts.
	void SetUp() override
	{
		World = UWorld::CreateWorld("WidgetInWorldTest");
		Manager = World->SpawnActor<AGameManager>();
		Widget = World->SpawnActor<AWidgetInWorld>();
		Held = NewObject<UPaperSprite>(World, UPaperSprite::StaticClass(), "Held");
		Lost = NewObject<UPaperSprite>(World, UPaperSprite::StaticClass(), "Lost");
		ContentSprite = NewObject<UPaperSprite>(World, UPaperSprite::StaticClass(), "ContentSprite");
	}
	// The world owns the actors, so the fixture's raw pointers are not to be used after this.
	void TearDown() override { World->DestroyWorld(); }

	TArray<UPaperSprite*> ShownHearts() const
	{
		// Reads through the three components without a null check, so a test that takes one of
		// them away has to read the remaining sprites itself.
		return {Widget->Sprite_Heart_01->GetSprite(), Widget->Sprite_Heart_02->GetSprite(), Widget->Sprite_Heart_03->GetSprite()};
	}
	// Gives the hearts a sprite that is not in HeartSprites, so that a heart the widget left alone
	// can be told from one it redrew.
	void ShowContentHearts() const
	{
		for (UPaperSpriteComponent* Heart : {Widget->Sprite_Heart_01, Widget->Sprite_Heart_02, Widget->Sprite_Heart_03})
		{
			Heart->SetSprite(ContentSprite);
		}
	}
	static FString Shown(const UTextRenderComponent* Text) { return Text->Text.ToString(); }

	UWorld* World = nullptr;
	AGameManager* Manager = nullptr;
	AWidgetInWorld* Widget = nullptr;
	UPaperSprite* Held = nullptr;
	UPaperSprite* Lost = nullptr;
	UPaperSprite* ContentSprite = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The class

struct FDisplayComponentCase
{
	// Name serves both as the expected object name and as the trace label when a check fails.
	const TCHAR* Name;
	UClass* Class;
	const UActorComponent* Component;
};

struct FTextLayoutCase
{
	const UTextRenderComponent* Text;
	EHorizTextAligment Horizontal;
};

TEST_F(WidgetInWorldTest, BuildsItsTextsAndHeartsUnderItsRoot)
{
	EXPECT_FALSE(Widget->PrimaryActorTick.bCanEverTick);
	const FDisplayComponentCase Components[] = {
		{"CustomRootSceneComponent", USceneComponent::StaticClass(), Widget->CustomRootSceneComponent},
		{"Text_Time", UTextRenderComponent::StaticClass(), Widget->Text_Time},
		{"Text_Score", UTextRenderComponent::StaticClass(), Widget->Text_Score},
		{"Text_TextMultiplicator", UTextRenderComponent::StaticClass(), Widget->Text_TextMultiplicator},
		{"Text_Multiplicator", UTextRenderComponent::StaticClass(), Widget->Text_Multiplicator},
		{"Sprite_Heart_01", UPaperSpriteComponent::StaticClass(), Widget->Sprite_Heart_01},
		{"Sprite_Heart_02", UPaperSpriteComponent::StaticClass(), Widget->Sprite_Heart_02},
		{"Sprite_Heart_03", UPaperSpriteComponent::StaticClass(), Widget->Sprite_Heart_03},
	};
	// The loop below indexes both lists together, so a wrong count has to end the test first.
	ASSERT_EQ(Widget->GetComponents().Num(), static_cast<int32>(std::size(Components)));
	EXPECT_EQ(Widget->GetRootComponent(), Widget->CustomRootSceneComponent);
	for (int32 Index = 0; Index < Widget->GetComponents().Num(); ++Index)
	{
		const FDisplayComponentCase& Case = Components[Index];
		SCOPED_TRACE(Case.Name);
		const UActorComponent* Component = Widget->GetComponents()[Index];
		EXPECT_EQ(Component, Case.Component);
		EXPECT_EQ(Component->GetFName(), FName(Case.Name));
		EXPECT_EQ(Component->GetClass(), Case.Class);
		// The cast is unchecked. It holds because the classes in the table are all scene
		// components; a plain actor component added there would break it.
		const USceneComponent* Placed = static_cast<const USceneComponent*>(Component);
		// The tree is flat: the root comes first and has no parent, and the seven others attach
		// straight to it.
		EXPECT_EQ(Placed->GetAttachParent(), Index == 0 ? nullptr : Widget->CustomRootSceneComponent);
		// Content places the components.
		EXPECT_EQ(Placed->GetRelativeLocation(), FVector::ZeroVector);
		EXPECT_EQ(Placed->GetRelativeRotation(), FRotator::ZeroRotator);
		EXPECT_EQ(Placed->GetRelativeScale3D(), FVector::OneVector);
	}

	// Only the multiplier's value is left-aligned, so it grows to the right; its label and the
	// other two texts are centred.
	const FTextLayoutCase Texts[] = {
		{Widget->Text_Time, EHorizTextAligment::EHTA_Center},
		{Widget->Text_Score, EHorizTextAligment::EHTA_Center},
		{Widget->Text_TextMultiplicator, EHorizTextAligment::EHTA_Center},
		{Widget->Text_Multiplicator, EHorizTextAligment::EHTA_Left},
	};
	for (const FTextLayoutCase& Case : Texts)
	{
		SCOPED_TRACE(*Case.Text->GetName());
		EXPECT_EQ(Case.Text->HorizontalAlignment, Case.Horizontal);
		EXPECT_EQ(Case.Text->VerticalAlignment, EVerticalTextAligment::EVRTA_TextCenter);
		EXPECT_EQ(Case.Text->WorldSize, 20.0f);
		EXPECT_TRUE(Case.Text->Text.IsEmpty()) << "content gives the texts";
	}
	for (UPaperSprite* Sprite : ShownHearts())
	{
		EXPECT_EQ(Sprite, nullptr);
	}
	EXPECT_EQ(Widget->GameManagerRef, nullptr);
	EXPECT_EQ(Widget->PlayerOneRef, nullptr);
	EXPECT_TRUE(Widget->HeartSprites.IsEmpty());
}

TEST(WidgetInWorldClassTest, ReflectsItsInterfaceForContent)
{
	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	// Unlike the spawner's, these properties are expected to be public, and the table follows
	// their declaration order.
	const FExpectedProperty Properties[] = {
		{"CustomRootSceneComponent", "USceneComponent*", Editable},
		{"Text_Time", "UTextRenderComponent*", Editable},
		{"Text_Score", "UTextRenderComponent*", Editable},
		{"Text_TextMultiplicator", "UTextRenderComponent*", Editable},
		{"Text_Multiplicator", "UTextRenderComponent*", Editable},
		{"Sprite_Heart_01", "UPaperSpriteComponent*", Editable},
		{"Sprite_Heart_02", "UPaperSpriteComponent*", Editable},
		{"Sprite_Heart_03", "UPaperSpriteComponent*", Editable},
		{"GameManagerRef", "AGameManager*", Editable},
		{"PlayerOneRef", "APlayers*", Editable},
		{"HeartSprites", "TArray<UPaperSprite*>", Editable},
	};
	const UClass* Class = FindObject<UClass>(TEXT("/Script/Pellmar.WidgetInWorld"));
	ASSERT_EQ(Class, AWidgetInWorld::StaticClass());
	EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
	ExpectOwnProperties(Class, Properties, EPropertyAccess::Public);

	// The functions are compared by position and are expected in alphabetical order, so a new one
	// goes in at its sorted place and not at the end.
	const TCHAR* const Functions[] = {"CustomBeginPlay", "TickLives", "TickMultiplicator", "TickScore", "TickTime"};
	ASSERT_EQ(Class->GetOwnFunctions().size(), std::size(Functions));
	for (size_t Index = 0; Index < std::size(Functions); ++Index)
	{
		const UFunction* Function = Class->GetOwnFunctions()[Index];
		SCOPED_TRACE(Functions[Index]);
		EXPECT_EQ(Function->GetFName(), FName(Functions[Index]));
		// The flags are compared as a whole, so turning one of these into an event or a const
		// function fails here, not just dropping a flag.
		EXPECT_EQ(Function->FunctionFlags, FUNC_BlueprintCallable | FUNC_Public | FUNC_Native | FUNC_Final);
		EXPECT_EQ(Function->GetReturnProperty(), nullptr);
	}
}

// ---------------------------------------------------------------------------------------------
// Begin play

TEST_F(WidgetInWorldTest, BeginPlayShowsThreeHeldHearts)
{
	// Without this the hearts would start out null. Starting from another sprite shows that begin
	// play replaces what content had set.
	ShowContentHearts();
	Widget->HeartSprites = {Held, Lost};

	World->BeginPlay();

	EXPECT_EQ(ShownHearts(), (TArray<UPaperSprite*>{Held, Held, Held}));
}

// An empty HeartSprites means there is nothing to draw with, so both begin play and TickLives
// leave the components as they are instead of clearing them.
TEST_F(WidgetInWorldTest, WithoutHeartSpritesTheHeartsKeepWhatContentShows)
{
	ShowContentHearts();

	World->BeginPlay();
	EXPECT_EQ(ShownHearts(), (TArray<UPaperSprite*>{ContentSprite, ContentSprite, ContentSprite}));

	for (const int32 Lives : {0, 1, 2, 3})
	{
		Widget->TickLives(Lives);
		EXPECT_EQ(ShownHearts(), (TArray<UPaperSprite*>{ContentSprite, ContentSprite, ContentSprite})) << Lives;
	}
}

// ---------------------------------------------------------------------------------------------
// Formatters

struct FScoreTextCase
{
	int32 Score;
	const TCHAR* Text;
};

// Six is a minimum width and not a limit: 42 gets four zeros in front, while the seven digits of
// 1234567 are shown in full.
TEST_F(WidgetInWorldTest, ScoreIsPaddedToSixDigitsAndNeverCut)
{
	const FScoreTextCase Cases[] = {
		{0, "000000"},
		{42, "000042"},
		{123456, "123456"},
		{1234567, "1234567"},
		{std::numeric_limits<int32>::max(), "2147483647"},
		// The sign counts as a character, as the padding rule has it.
		{-42, "000-42"},
	};
	for (const FScoreTextCase& Case : Cases)
	{
		Widget->TickScore(Case.Score);
		EXPECT_EQ(Shown(Widget->Text_Score), FString(Case.Text)) << Case.Score;
	}
}

struct FMultiplicatorTextCase
{
	float Multiplicator;
	const TCHAR* Text;
};

TEST_F(WidgetInWorldTest, MultiplierShowsTwoDecimals)
{
	// These values have exact binary fractions, so the expected texts do not depend on how a third
	// decimal would be rounded.
	const FMultiplicatorTextCase Cases[] = {
		{1.0f, "x1.00"},
		{1.25f, "x1.25"},
		{2.5f, "x2.50"},
		{13.5f, "x13.50"},
	};
	for (const FMultiplicatorTextCase& Case : Cases)
	{
		Widget->TickMultiplicator(Case.Multiplicator);
		EXPECT_EQ(Shown(Widget->Text_Multiplicator), FString(Case.Text)) << Case.Multiplicator;
	}
	// The multiplier's handler must write to its own text alone and leave both the score and the
	// label untouched.
	EXPECT_TRUE(Widget->Text_Score->Text.IsEmpty());
	EXPECT_TRUE(Widget->Text_TextMultiplicator->Text.IsEmpty()) << "the label is content's";
}

struct FTimeTextCase
{
	float SurviveTime;
	const TCHAR* Text;
};

// The time is cut to whole seconds before it is split: 61.9 becomes 61, which is one minute and
// one second. Minutes are not carried into hours, so 3600 shows as 60:00 and the minutes may take
// more than two digits.
TEST_F(WidgetInWorldTest, TimeShowsWholeMinutesAndSeconds)
{
	// For 1e12 the seconds stop at 2147483647, which is 35791394 minutes of 60 seconds with 7 left
	// over. NaN has no whole value and counts as zero.
	const FTimeTextCase Cases[] = {
		{0.0f, "00:00"},
		{59.0f, "00:59"},
		{61.9f, "01:01"},
		{3600.0f, "60:00"},
		{6000.0f, "100:00"},
		{0.999f, "00:00"},
		// Content may set any survive time: beyond the range of whole seconds it shows the limit.
		{1e12f, "35791394:07"},
		{std::numeric_limits<float>::quiet_NaN(), "00:00"},
	};
	for (const FTimeTextCase& Case : Cases)
	{
		Widget->TickTime(Case.SurviveTime);
		EXPECT_EQ(Shown(Widget->Text_Time), FString(Case.Text)) << Case.SurviveTime;
	}
}

struct FLivesCase
{
	int32 Lives;
	// The expected sprites from the first heart to the third; a null entry would mean an empty
	// heart.
	TArray<UPaperSprite*> Hearts;
};

// A heart is held while its number is not above the lives: with 2 lives, hearts one and two show
// Held and the third shows Lost.
TEST_F(WidgetInWorldTest, LivesShowHeldHeartsFromTheFirst)
{
	Widget->HeartSprites = {Held, Lost};
	// The last row repeats 2 after 0, so lives also go up once, and hearts that were lost must
	// turn back to held.
	const FLivesCase Cases[] = {
		{3, {Held, Held, Held}},
		{2, {Held, Held, Lost}},
		{1, {Held, Lost, Lost}},
		{0, {Lost, Lost, Lost}},
		{2, {Held, Held, Lost}},
	};
	for (const FLivesCase& Case : Cases)
	{
		Widget->TickLives(Case.Lives);
		EXPECT_EQ(ShownHearts(), Case.Hearts) << Case.Lives;
	}
}

// Only 0 to 3 have a picture. Other values are ignored and not clamped: 4 does not show three held
// hearts, and -1 does not show three lost ones.
TEST_F(WidgetInWorldTest, LivesOutsideTheTableChangeNoHeart)
{
	Widget->HeartSprites = {Held, Lost};
	for (const int32 Lives : {4, -1, std::numeric_limits<int32>::max(), std::numeric_limits<int32>::min()})
	{
		// Puts the hearts into a mixed state first, so that a clamp to either end would be seen as
		// a change.
		Widget->TickLives(1);
		Widget->TickLives(Lives);
		EXPECT_EQ(ShownHearts(), (TArray<UPaperSprite*>{Held, Lost, Lost})) << Lives;
	}
}

// HeartSprites holds the held sprite first and the lost one second. When the second is missing,
// lost hearts are set to null and so disappear, unlike with an empty array, where nothing is
// touched.
TEST_F(WidgetInWorldTest, WithOneHeartSpriteALostLifeShowsNoHeart)
{
	Widget->HeartSprites = {Held};
	World->BeginPlay();
	EXPECT_EQ(ShownHearts(), (TArray<UPaperSprite*>{Held, Held, Held}));

	Widget->TickLives(1);

	EXPECT_EQ(ShownHearts(), (TArray<UPaperSprite*>{Held, nullptr, nullptr}));
}

// A null component is skipped on its own and does not end the update: the third heart is still
// redrawn although the second is gone.
TEST_F(WidgetInWorldTest, ComponentsThatContentTookAwayAreLeftOut)
{
	Widget->HeartSprites = {Held, Lost};
	Widget->Text_Score = nullptr;
	Widget->Sprite_Heart_02 = nullptr;

	Widget->TickScore(42);
	Widget->TickLives(1);

	EXPECT_EQ(Widget->Sprite_Heart_01->GetSprite(), Held);
	EXPECT_EQ(Widget->Sprite_Heart_03->GetSprite(), Lost);
}

// ---------------------------------------------------------------------------------------------
// Wiring

TEST_F(WidgetInWorldTest, WithoutAGameManagerNothingIsBound)
{
	World->BeginPlay();
	Widget->CustomBeginPlay();

	Manager->AddScore(5);
	Manager->AddMultiplicator(0.25f);
	Manager->TimeGame();

	EXPECT_FALSE(Manager->OnScoreChanged.IsBound());
	EXPECT_FALSE(Manager->OnMultiplicatorChanged.IsBound());
	EXPECT_FALSE(Manager->OnSurviveTimeChanged.IsBound());
	EXPECT_TRUE(Widget->Text_Score->Text.IsEmpty());
	EXPECT_TRUE(Widget->Text_Multiplicator->Text.IsEmpty());
	EXPECT_TRUE(Widget->Text_Time->Text.IsEmpty());
}

// The changes are made on the manager and read from the widget, so this covers both the binding
// and the formatting of the value that arrives.
TEST_F(WidgetInWorldTest, BroadcastsOfTheGameManagerReachTheTexts)
{
	World->BeginPlay();
	Widget->GameManagerRef = Manager;
	Widget->CustomBeginPlay();

	// The multiplier applies to the points added: 5 times 1.5 is 7.5, which arrives as the whole
	// score 8.
	Manager->Multiplicator = 1.5f;
	Manager->AddScore(5);
	EXPECT_EQ(Shown(Widget->Text_Score), FString("000008"));

	Manager->AddMultiplicator(0.25f);
	EXPECT_EQ(Shown(Widget->Text_Multiplicator), FString("x1.75"));
	Manager->ResetMultiplicator();
	EXPECT_EQ(Shown(Widget->Text_Multiplicator), FString("x1.00"));

	// TimeGame adds one second, so 59 becomes 60 and the display rolls over to a full minute.
	Manager->SurviveTime = 59.0f;
	Manager->TimeGame();
	EXPECT_EQ(Shown(Widget->Text_Time), FString("01:00"));
}

// The manager's own PlayerOneRef is null here. That leaves out the binding to the lives but must
// not stop the score from being bound.
TEST_F(WidgetInWorldTest, AManagerWithoutAPlayerStillReachesTheTexts)
{
	Widget->GameManagerRef = Manager;

	Widget->CustomBeginPlay();

	EXPECT_EQ(Widget->PlayerOneRef, nullptr);
	Manager->AddScore(3);
	EXPECT_EQ(Shown(Widget->Text_Score), FString("000003"));
}

struct FBindingCase
{
	const TCHAR* Label;
	// Pointing at the common base type lets one table hold delegates with different parameters.
	// The pointers reach into the manager and the player, which outlive the table.
	const FMulticastScriptDelegate* Delegate;
	const TCHAR* Handler;
};

TEST_F(WidgetInWorldTest, ThePlayersLivesRedrawTheHearts)
{
	APlayers* Player = World->SpawnActor<APlayers>();
	Widget->HeartSprites = {Held, Lost};
	World->BeginPlay();
	// The widget takes its player from the manager during CustomBeginPlay, so this has to be set
	// before that call.
	Manager->PlayerOneRef = Player;
	Widget->GameManagerRef = Manager;
	Widget->CustomBeginPlay();
	ASSERT_EQ(Widget->PlayerOneRef, Player);

	// One hit costs one life, from three to two, whose broadcast turns the third heart to lost.
	// The increment below brings it back.
	UGameplayStatics::ApplyDamage(Player, 10.0f, nullptr, Manager, nullptr);
	EXPECT_EQ(ShownHearts(), (TArray<UPaperSprite*>{Held, Held, Lost}));

	IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(Player);
	EXPECT_EQ(ShownHearts(), (TArray<UPaperSprite*>{Held, Held, Held}));
}

// CustomBeginPlay does not remove earlier bindings or skip existing ones. After a second call each
// handler is bound twice and so runs twice for each broadcast.
TEST_F(WidgetInWorldTest, EachWiringBindsEachHandlerOnceMore)
{
	APlayers* Player = World->SpawnActor<APlayers>();
	Manager->PlayerOneRef = Player;
	Widget->GameManagerRef = Manager;
	const FBindingCase Cases[] = {
		{"score", &Manager->OnScoreChanged, "TickScore"},
		{"multiplier", &Manager->OnMultiplicatorChanged, "TickMultiplicator"},
		{"survive time", &Manager->OnSurviveTimeChanged, "TickTime"},
		{"lives", &Player->OnLiveChange, "TickLives"},
	};
	// The widget is kept between the rounds, so the expected count equals the number of calls made
	// so far.
	for (const int32 Wirings : {1, 2})
	{
		Widget->CustomBeginPlay();
		for (const FBindingCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			EXPECT_EQ(Case.Delegate->NumBindings(), Wirings);
			EXPECT_TRUE(Case.Delegate->Contains(Widget, Case.Handler));
		}
	}
}
}
