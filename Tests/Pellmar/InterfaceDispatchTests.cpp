/*
 * Checks which body runs when one of the three interface events is sent to an object: the native
 * one, a content override or none. Events are sent through the static Execute_ functions or
 * through the object's native interface pointer, and counters, logs and return values show where
 * they arrived. Content classes are made at run time on top of the native fixture classes and
 * given overrides, functions or the interface itself. An object with no fitting body ignores the
 * event, and a colour query then answers Red.
 */
#include "InteractionTestBystander.h"
#include "InteractionTestEnemy.h"
#include "InteractionTestPawn.h"

#include "Gameplay/InterfaceInteractionPlayerEnemy.h"

#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
using IInteraction = IInterfaceInteractionPlayerEnemy;

UClass* InteractionClass()
{
	return UInterfaceInteractionPlayerEnemy::StaticClass();
}

class InteractionDispatchTest : public testing::Test
{
protected:
	// Content classes live as long as the process, so each one gets a name of its own.
	static UClass* MakeContentClass(UClass* Parent)
	{
		// Runs on across all tests of the process, so two classes made in one test get different
		// names too.
		static int32 Counter = 0;
		const FString Name = FString::Printf("BP_%s_%d_C", testing::UnitTest::GetInstance()->current_test_info()->name(), Counter++);
		UClass* Class = CreateContentClass(TEXT("/Game/Blueprints"), *Name, Parent);
		// ASSERT_NE would not compile here, because it returns without a value from a function
		// that has to return one.
		EXPECT_NE(Class, nullptr);
		return Class;
	}

	// Class may be a content class, but it must be T or derive from T, since the new object is
	// handed back as a T.
	template <typename T>
	static T* MakeObject(UClass* Class = T::StaticClass())
	{
		return NewObject<T>(nullptr, Class);
	}
};

struct FEventCase
{
	const TCHAR* Name;
	int32 NumParms;
	EFunctionFlags Flags;
};

TEST_F(InteractionDispatchTest, InterfaceClassIsAnAbstractInterfaceWithThreeEvents)
{
	UClass* Class = FindObject<UClass>(TEXT("/Script/Pellmar.InterfaceInteractionPlayerEnemy"));
	ASSERT_EQ(Class, InteractionClass());
	EXPECT_EQ(Class->GetSuperClass(), UInterface::StaticClass());
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Interface));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_MinimalAPI));
	EXPECT_TRUE(Class->GetOwnProperties().empty());
	// Being abstract, the class gives no object.
	EXPECT_EQ(NewObject<UObject>(nullptr, Class), nullptr);

	// The flags shared by all three events; GetEnemyType adds pure and const to them.
	constexpr EFunctionFlags EventFlags = FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent;
	const FEventCase Cases[] = {
		{"IncrementLive", 0, EventFlags},
		{"OnHitFeedback", 1, EventFlags},
		{"GetEnemyType", 1, EventFlags | FUNC_BlueprintPure | FUNC_Const},
	};
	// The loop pairs functions and cases by index, so the counts must agree first and the order of
	// registration is checked along with the names.
	ASSERT_EQ(Class->GetOwnFunctions().size(), std::size(Cases));
	for (size_t Index = 0; Index < std::size(Cases); ++Index)
	{
		const FEventCase& Case = Cases[Index];
		SCOPED_TRACE(Case.Name);
		const UFunction* Function = Class->GetOwnFunctions()[Index];
		EXPECT_EQ(Function->GetFName(), FName(Case.Name));
		// Compared as a whole, so an additional flag fails as well as a missing one.
		EXPECT_EQ(Function->FunctionFlags, Case.Flags);
		// A return value counts as a parameter: GetEnemyType takes nothing and still has 1.
		EXPECT_EQ(Function->NumParms, Case.NumParms);
	}
	// Despite its name this parameter is a one-byte bool; the enum is what GetEnemyType returns.
	const FProperty* EnemyType = Class->FindOwnFunction("OnHitFeedback")->GetOwnProperties()[0].get();
	EXPECT_EQ(EnemyType->GetFName(), FName("EnemyType"));
	EXPECT_EQ(EnemyType->GetKind(), EPropertyKind::Bool);
	EXPECT_EQ(EnemyType->GetSize(), 1);
	EXPECT_EQ(EnemyType->GetPropertyFlags(), CPF_Parm);
	const FProperty* Colour = Class->FindOwnFunction("GetEnemyType")->GetReturnProperty();
	ASSERT_NE(Colour, nullptr);
	EXPECT_EQ(Colour->GetEnum(), StaticEnum<EMaskType>());
}

// The fixture module's generated registration lists the game's interface, once, on each implementer.
TEST_F(InteractionDispatchTest, NativeImplementersListTheGamesInterfaceOnce)
{
	for (UClass* Class : {UInteractionTestPawn::StaticClass(), UInteractionTestEnemy::StaticClass()})
	{
		SCOPED_TRACE(*Class->GetName());
		ASSERT_EQ(Class->GetInterfaces().size(), 1u);
		EXPECT_EQ(Class->GetInterfaces()[0].InterfaceClass(), InteractionClass());
		EXPECT_TRUE(ClassImplementsInterface(Class, InteractionClass()));
	}
	EXPECT_TRUE(UInteractionTestBystander::StaticClass()->GetInterfaces().empty());
}

TEST_F(InteractionDispatchTest, PawnLikeImplementerRunsItsOwnBodiesAndKeepsTheDefaultColour)
{
	UInteractionTestPawn* Pawn = MakeObject<UInteractionTestPawn>();
	ASSERT_TRUE(ClassImplementsInterface(Pawn->GetClass(), InteractionClass()));
	IInteraction::Execute_IncrementLive(Pawn);
	IInteraction::Execute_OnHitFeedback(Pawn, true);
	EXPECT_EQ(IInteraction::Execute_GetEnemyType(Pawn), EMaskType::Red);
	// Lives starts at 1, so a single IncrementLive makes 2.
	EXPECT_EQ(Pawn->Lives, 2);
	EXPECT_EQ(Pawn->HitReports, 1);

	// The native side reaches the same bodies through its object.
	IInteraction* NativePart = static_cast<IInteraction*>(Pawn->ObjectInterfaceAddress(InteractionClass()));
	// The interface is a further base of the pawn, so its address can differ from the object's.
	// The cast on the right makes the same adjustment as the lookup.
	ASSERT_EQ(NativePart, static_cast<IInteraction*>(Pawn));
	EXPECT_EQ(NativePart->_getUObject(), Pawn);
	NativePart->IncrementLive();
	NativePart->OnHitFeedback(false);
	EXPECT_EQ(NativePart->GetEnemyType(), EMaskType::Red);
	EXPECT_EQ(Pawn->Lives, 3);
	EXPECT_EQ(Pawn->HitReports, 2);
}

TEST_F(InteractionDispatchTest, EnemyLikeImplementerAnswersItsColourAndIgnoresTheOtherEvents)
{
	UInteractionTestEnemy* Enemy = MakeObject<UInteractionTestEnemy>();
	// Pink differs both from the fixture's own Yellow and from the Red of an unanswered query, so
	// a wrong path would show.
	Enemy->EnemyType = EMaskType::Pink;
	IInteraction::Execute_IncrementLive(Enemy);
	IInteraction::Execute_OnHitFeedback(Enemy, false);
	EXPECT_EQ(IInteraction::Execute_GetEnemyType(Enemy), EMaskType::Pink);
	// One query ran the native body once; the other two events left no trace.
	EXPECT_EQ(Enemy->ColourQueries, 1);
}

TEST_F(InteractionDispatchTest, ObjectsWithoutTheInterfaceIgnoreTheEventsAndAnswerRed)
{
	UInteractionTestBystander* Bystander = MakeObject<UInteractionTestBystander>();
	EXPECT_FALSE(ClassImplementsInterface(Bystander->GetClass(), InteractionClass()));
	IInteraction::Execute_IncrementLive(Bystander);
	IInteraction::Execute_OnHitFeedback(Bystander, true);
	EXPECT_EQ(IInteraction::Execute_GetEnemyType(Bystander), EMaskType::Red);
	// The bystander has a Lives field as well, and an event that went by the object's fields or
	// layout would have changed it.
	EXPECT_EQ(Bystander->Lives, 1);

	// Null is accepted too and treated like an object without the interface.
	IInteraction::Execute_IncrementLive(nullptr);
	IInteraction::Execute_OnHitFeedback(nullptr, true);
	EXPECT_EQ(IInteraction::Execute_GetEnemyType(nullptr), EMaskType::Red);
}

TEST_F(InteractionDispatchTest, EachEventReachesTheContentOverrideOfItsName)
{
	UClass* Class = MakeContentClass(UInteractionTestPawn::StaticClass());
	TArray<FString> Log;
	for (const TCHAR* Name : {TEXT("IncrementLive"), TEXT("OnHitFeedback"), TEXT("GetEnemyType")})
	{
		// Name is captured by copy, because the loop variable is gone when the events run. Log is
		// captured by reference and has to outlive the calls.
		ASSERT_NE(OverrideFunction(Class, Name, [&Log, Name](UObject*, void*) { Log.Add(Name); }), nullptr);
	}
	UInteractionTestPawn* Pawn = MakeObject<UInteractionTestPawn>(Class);
	IInteraction::Execute_IncrementLive(Pawn);
	IInteraction::Execute_OnHitFeedback(Pawn, true);
	// This override writes no return value, so the answer stays at the default Red.
	EXPECT_EQ(IInteraction::Execute_GetEnemyType(Pawn), EMaskType::Red);
	EXPECT_EQ(Log, TArray<FString>({"IncrementLive", "OnHitFeedback", "GetEnemyType"}));
	// Both counters keep their starting values: the overrides replace the native bodies and do not
	// run in addition to them.
	EXPECT_EQ(Pawn->Lives, 1);
	EXPECT_EQ(Pawn->HitReports, 0);
}

TEST_F(InteractionDispatchTest, ContentOverrideDecidesTheColourWithoutAskingTheNativeBody)
{
	UClass* Class = MakeContentClass(UInteractionTestEnemy::StaticClass());
	ASSERT_NE(OverrideEvent<>(Class, "GetEnemyType", [](UObject*) { return EMaskType::Pink; }), nullptr);
	// Overrides nothing itself, so the Pink answer has to come from the override it inherits from
	// Class.
	UClass* Subclass = MakeContentClass(Class);
	for (UClass* Made : {Class, Subclass})
	{
		SCOPED_TRACE(*Made->GetName());
		UInteractionTestEnemy* Enemy = MakeObject<UInteractionTestEnemy>(Made);
		EXPECT_EQ(IInteraction::Execute_GetEnemyType(Enemy), EMaskType::Pink);
		// A call through the native interface is sent on to the override too, not straight to the
		// C++ body.
		EXPECT_EQ(static_cast<const IInteraction*>(Enemy)->GetEnemyType(), EMaskType::Pink);
		EXPECT_EQ(Enemy->EnemyType, EMaskType::Yellow);
		// The native body was never asked; its answer would have been the Yellow checked above.
		EXPECT_EQ(Enemy->ColourQueries, 0);
	}
}

TEST_F(InteractionDispatchTest, OnHitFeedbackDeliversItsFlagUnchangedToAContentOverride)
{
	UClass* Class = MakeContentClass(UInteractionTestPawn::StaticClass());
	TArray<bool> Received;
	ASSERT_NE(OverrideEvent<bool>(Class, "OnHitFeedback", [&Received](UObject*, bool EnemyType) { Received.Add(EnemyType); }),
		nullptr);
	UInteractionTestPawn* Pawn = MakeObject<UInteractionTestPawn>(Class);
	// Both values are sent, because a flag stuck at true or false would pass a single call.
	IInteraction::Execute_OnHitFeedback(Pawn, false);
	IInteraction::Execute_OnHitFeedback(Pawn, true);
	EXPECT_EQ(Received, TArray<bool>({false, true}));
	EXPECT_EQ(Pawn->HitReports, 0);
}

TEST_F(InteractionDispatchTest, ContentOverrideMayCallTheNativeSlotAsItsParent)
{
	UClass* Class = MakeContentClass(UInteractionTestPawn::StaticClass());
	int32 OverrideRuns = 0;
	OverrideFunction(Class, "IncrementLive",
		[Class, &OverrideRuns](UObject* Self, void* Parms)
		{
			++OverrideRuns;
			// Given the override found on Class, this runs the function beneath it, here the
			// native body. Sending the event to Self again instead would find the override once
			// more and never end.
			CallParentFunction(Class->FindOwnFunction("IncrementLive"), Self, Parms);
		});
	UInteractionTestPawn* Pawn = MakeObject<UInteractionTestPawn>(Class);
	IInteraction::Execute_IncrementLive(Pawn);
	EXPECT_EQ(OverrideRuns, 1);
	// The native body ran exactly once, from within the override: 1 + 1 = 2.
	EXPECT_EQ(Pawn->Lives, 2);
}

TEST_F(InteractionDispatchTest, ContentOnlyImplementerRunsNothingButItsOverrides)
{
	// The bystander has no native interface, so both classes get it from content alone: this one
	// without any override, the other with two of the three events.
	UClass* Plain = MakeContentClass(UInteractionTestBystander::StaticClass());
	ASSERT_TRUE(AddContentInterface<UInterfaceInteractionPlayerEnemy>(Plain));
	UClass* Overriding = MakeContentClass(UInteractionTestBystander::StaticClass());
	ASSERT_TRUE(AddContentInterface<UInterfaceInteractionPlayerEnemy>(Overriding));
	TArray<bool> Received;
	ASSERT_NE(OverrideEvent<bool>(Overriding, "OnHitFeedback", [&Received](UObject*, bool EnemyType) { Received.Add(EnemyType); }),
		nullptr);
	ASSERT_NE(OverrideEvent<>(Overriding, "GetEnemyType", [](UObject*) { return EMaskType::Yellow; }), nullptr);

	UInteractionTestBystander* PlainObject = MakeObject<UInteractionTestBystander>(Plain);
	EXPECT_TRUE(ClassImplementsInterface(Plain, InteractionClass()));
	// The class lists the interface, but the object has no C++ part for it, so there is no address
	// to return. Code that wants to reach such objects has to go through Execute_ and not through
	// this pointer.
	EXPECT_EQ(PlainObject->ObjectInterfaceAddress(InteractionClass()), nullptr);
	IInteraction::Execute_IncrementLive(PlainObject);
	IInteraction::Execute_OnHitFeedback(PlainObject, true);
	EXPECT_EQ(IInteraction::Execute_GetEnemyType(PlainObject), EMaskType::Red);
	EXPECT_EQ(PlainObject->Lives, 1);

	UInteractionTestBystander* OverridingObject = MakeObject<UInteractionTestBystander>(Overriding);
	// This event has no override here either, so it is passed over and leaves nothing in Received.
	IInteraction::Execute_IncrementLive(OverridingObject);
	IInteraction::Execute_OnHitFeedback(OverridingObject, true);
	EXPECT_EQ(IInteraction::Execute_GetEnemyType(OverridingObject), EMaskType::Yellow);
	EXPECT_EQ(Received, TArray<bool>({true}));
}

TEST_F(InteractionDispatchTest, ContentInterfaceIsRefusedWhereTheClassAlreadyHasIt)
{
	UClass* Twice = MakeContentClass(UInteractionTestBystander::StaticClass());
	EXPECT_TRUE(AddContentInterface<UInterfaceInteractionPlayerEnemy>(Twice));
	EXPECT_FALSE(AddContentInterface<UInterfaceInteractionPlayerEnemy>(Twice));
	// An interface inherited from the native parent counts as already there.
	EXPECT_FALSE(AddContentInterface<UInterfaceInteractionPlayerEnemy>(MakeContentClass(UInteractionTestPawn::StaticClass())));
	// The bystander lacks the interface but is itself a native class, and content adds interfaces
	// only to classes of its own making.
	EXPECT_FALSE(AddContentInterface<UInterfaceInteractionPlayerEnemy>(UInteractionTestBystander::StaticClass()));
	// The refused second call left the list as it was.
	EXPECT_EQ(Twice->GetInterfaces().size(), 1u);
}

// Lookup is by name alone, but a function of an event's name whose parameters differ would read
// past the event's parameters: it is passed over, while one whose parameters fit runs.
TEST_F(InteractionDispatchTest, FunctionsOfAnEventsNameRunOnlyWhenTheirParametersFit)
{
	UClass* Class = MakeContentClass(UInteractionTestBystander::StaticClass());
	TArray<FString> Log;
	// Takes an int32 where the event passes nothing at all.
	AddContentFunction<int32>(Class, "IncrementLive", {TEXT("Amount")}, [&Log](UObject*, int32) { Log.Add("IncrementLive"); });
	// The number of parameters agrees here, but the event passes a one-byte bool and not a string,
	// so the type has to be compared as well.
	AddContentFunction<FString>(Class, "OnHitFeedback", {TEXT("Text")}, [&Log](UObject*, FString) { Log.Add("OnHitFeedback"); });
	UClass* Fitting = MakeContentClass(UInteractionTestBystander::StaticClass());
	// Neither an override nor part of a listed interface: the matching name and the single bool
	// are enough for it to run.
	AddContentFunction<bool>(Fitting, "OnHitFeedback", {TEXT("EnemyType")},
		[&Log](UObject*, bool EnemyType) { Log.Add(EnemyType ? "fitting true" : "fitting false"); });

	IInteraction::Execute_IncrementLive(MakeObject<UInteractionTestBystander>(Class));
	IInteraction::Execute_OnHitFeedback(MakeObject<UInteractionTestBystander>(Class), true);
	IInteraction::Execute_OnHitFeedback(MakeObject<UInteractionTestBystander>(Fitting), true);
	// Of the three calls only the last leaves an entry, and its flag arrives as true.
	EXPECT_EQ(Log, TArray<FString>({"fitting true"}));
}
}
