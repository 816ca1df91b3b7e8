/*
 * Checks that the text and sprite components expose their state through reflection under fixed
 * property names. Values set through the setters are read back by property name, and the alignment
 * enums are compared entry by entry with their reflected names. The sprite test also checks what
 * SetSprite returns. Components are created with an actor as their outer, in a world made for each
 * test.
 */
#include "Components/TextRenderComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PaperSprite.h"
#include "PaperSpriteComponent.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include "EngineTestHelpers.h"

namespace
{
class DisplayComponentTest : public testing::Test
{
protected:
	void SetUp() override
	{
		World = UWorld::CreateWorld("DisplayComponentTest");
		Owner = World->SpawnActor<AActor>();
	}
	void TearDown() override { World->DestroyWorld(); }

	UWorld* World = nullptr;
	AActor* Owner = nullptr;
};

TEST_F(DisplayComponentTest, TextAndItsLayoutAreReadByName)
{
	UTextRenderComponent* Text = NewObject<UTextRenderComponent>(Owner);
	// The first four checks pin the defaults of a new component, before a setter has run.
	EXPECT_TRUE(PropertyValueByName<FText>(*Text, "Text")->IsEmpty());
	EXPECT_EQ(*PropertyValueByName<EHorizTextAligment>(*Text, "HorizontalAlignment"), EHorizTextAligment::EHTA_Left);
	EXPECT_EQ(*PropertyValueByName<EVerticalTextAligment>(*Text, "VerticalAlignment"), EVerticalTextAligment::EVRTA_TextBottom);
	EXPECT_EQ(*PropertyValueByName<float>(*Text, "WorldSize"), 26.f);

	Text->SetText(FText::DisplayTextFromString("000042"));
	Text->SetHorizontalAlignment(EHorizTextAligment::EHTA_Center);
	Text->SetVerticalAlignment(EVerticalTextAligment::EVRTA_TextCenter);
	Text->SetWorldSize(20.f);

	EXPECT_EQ(PropertyValueByName<FText>(*Text, "Text")->ToString(), FString("000042"));
	// The same property can be read as its enum type or as a plain byte. Center is the second
	// entry of both enums, so both bytes are 1.
	EXPECT_EQ(*PropertyValueByName<uint8>(*Text, "HorizontalAlignment"), 1);
	EXPECT_EQ(*PropertyValueByName<uint8>(*Text, "VerticalAlignment"), 1);
	EXPECT_EQ(*PropertyValueByName<float>(*Text, "WorldSize"), 20.f);
}

struct FAlignmentEnumCase
{
	const TCHAR* Name;
	const TCHAR* Property;
	// Listed by value from 0, since the test uses the position in this array as the enum value.
	TArray<const TCHAR*> Values;
};

TEST(DisplayComponentClassTest, AlignmentsAreReflectedEnums)
{
	const FAlignmentEnumCase Cases[] = {
		{"EHorizTextAligment", "HorizontalAlignment",
			{"EHorizTextAligment::EHTA_Left", "EHorizTextAligment::EHTA_Center", "EHorizTextAligment::EHTA_Right"}},
		{"EVerticalTextAligment", "VerticalAlignment",
			{"EVerticalTextAligment::EVRTA_TextTop", "EVerticalTextAligment::EVRTA_TextCenter",
				"EVerticalTextAligment::EVRTA_TextBottom", "EVerticalTextAligment::EVRTA_QuadTop"}},
	};
	for (const FAlignmentEnumCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The enum is looked up by its full path, for example /Script/Engine.EHorizTextAligment.
		const UEnum* Enum = FindObject<UEnum>(*(FString("/Script/Engine.") + Case.Name));
		ASSERT_NE(Enum, nullptr);
		// Compares pointers: the property has to refer to this very enum object, not to one with
		// equal entries.
		EXPECT_EQ(UTextRenderComponent::StaticClass()->FindPropertyByName(Case.Property)->GetEnum(), Enum);
		// Three horizontal and four vertical entries. An assert, so that the loop below runs only
		// when the counts agree.
		ASSERT_EQ(Enum->NumEnums(), Case.Values.Num());
		for (int32 Index = 0; Index < Case.Values.Num(); ++Index)
		{
			EXPECT_EQ(Enum->GetNameByValue(Index), FName(Case.Values[Index]));
		}
	}
}

TEST_F(DisplayComponentTest, SpriteComponentHoldsTheSpriteItWasGiven)
{
	UPaperSpriteComponent* Component = NewObject<UPaperSpriteComponent>(Owner);
	UPaperSprite* Heart = NewObject<UPaperSprite>(World, UPaperSprite::StaticClass(), "Heart");
	EXPECT_EQ(Component->GetSprite(), nullptr);

	// The result says whether the sprite changed, so going from none to Heart is true.
	EXPECT_TRUE(Component->SetSprite(Heart));
	EXPECT_FALSE(Component->SetSprite(Heart)) << "the same sprite again changes nothing";

	EXPECT_EQ(Component->GetSprite(), Heart);
	// The property is stored as a TObjectPtr, so it is read as that type and then unwrapped.
	EXPECT_EQ(PropertyValueByName<TObjectPtr<UPaperSprite>>(*Component, "SourceSprite")->Get(), Heart);
	EXPECT_EQ(UPaperSpriteComponent::StaticClass()->FindPropertyByName("SourceSprite")->GetPropertyClass(),
		UPaperSprite::StaticClass());

	// Taking the sprite away counts as a change too.
	EXPECT_TRUE(Component->SetSprite(nullptr));
	EXPECT_EQ(Component->GetSprite(), nullptr);
}
}
