/*
 * Builds classes at run time on top of the native UContentTestObject and checks that they behave
 * like subclasses of it. A test makes a class, gives it property defaults, event overrides or new
 * functions, then creates objects and looks at their values, their results and the Log that
 * records which bodies ran. Overrides come in two forms: OverrideEvent takes a typed callable,
 * while OverrideFunction takes one that gets the raw parameter block, which it can pass on to
 * CallParentFunction. Requests that do not fit must come back as null or false and leave the
 * existing classes as they were.
 */
#include "ContentTestObject.h"
#include "DelegateTestListener.h"

#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// An object's full path is this package, a dot and the object's name, which is how the tests look
// classes up again.
constexpr const TCHAR* ContentPackage = TEXT("/Game/Blueprints");

// Content classes live as long as the process, so each one gets a name of its own.
FString UniqueClassName()
{
	// The test's name keeps tests apart and the counter keeps classes within one test apart.
	// GoogleTest has a current test only while one runs, so this must not be called from a static
	// initialiser.
	static int32 Counter = 0;
	return FString::Printf("BP_%s_%d_C", testing::UnitTest::GetInstance()->current_test_info()->name(), Counter++);
}

UClass* MakeContentClass(UClass* Parent = UContentTestObject::StaticClass())
{
	// The name is a temporary, which lives until the end of this full expression and so outlasts
	// the call that reads its characters.
	UClass* Class = CreateContentClass(ContentPackage, *UniqueClassName(), Parent);
	// GoogleTest's ASSERT macros return without a value and cannot be used in a function that
	// returns one, so a failure is recorded here and the null is passed on.
	EXPECT_NE(Class, nullptr);
	return Class;
}

UContentTestObject* MakeObject(UClass* Class)
{
	return NewObject<UContentTestObject>(nullptr, Class);
}

TEST(ContentClassTest, ClassIsFoundByPathAndBuildsOnItsNativeParent)
{
	const FString Name = UniqueClassName();
	UClass* Class = CreateContentClass(ContentPackage, *Name, UContentTestObject::StaticClass());
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(FindObject<UClass>(*(FString(ContentPackage) + "." + Name)), Class);
	EXPECT_TRUE(IsContentClass(Class));
	EXPECT_FALSE(IsContentClass(UContentTestObject::StaticClass()));
	EXPECT_FALSE(Class->IsNative());
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config));
	EXPECT_EQ(Class->GetConfigName(), FName("Game"));
	EXPECT_EQ(Class->GetSuperClass(), UContentTestObject::StaticClass());
	EXPECT_EQ(Class->GetNativeClass(), UContentTestObject::StaticClass());

	UContentTestObject* Object = MakeObject(Class);
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetClass(), Class);
	EXPECT_TRUE(Object->IsA<UContentTestObject>());
	// No defaults were set on the content class, so the object shows the native ones.
	EXPECT_EQ(Object->Health, 3);
	EXPECT_EQ(Object->Label, FString("Native"));
}

TEST(ContentClassTest, BadClassRequestsAreRefused)
{
	const FString Taken = UniqueClassName();
	UClass* First = CreateContentClass(ContentPackage, *Taken, UContentTestObject::StaticClass());
	ASSERT_NE(First, nullptr);

	struct FCase
	{
		const char* What;
		const TCHAR* Package;
		// Held as an FString so that the characters passed to CreateContentClass stay alive for
		// the whole loop.
		FString Name;
		UClass* Parent;
	};
	// Each row has a single thing wrong with it, so a refusal can only come from that.
	const FCase Cases[] = {
		{"no parent", ContentPackage, UniqueClassName(), nullptr},
		{"interface parent", ContentPackage, UniqueClassName(), UInterface::StaticClass()},
		{"taken name", ContentPackage, Taken, UContentTestObject::StaticClass()},
		{"empty name", ContentPackage, FString(), UContentTestObject::StaticClass()},
		{"name with a dot", ContentPackage, FString("BP_Bad.Name_C"), UContentTestObject::StaticClass()},
		{"package without a leading slash", TEXT("Game/Blueprints"), UniqueClassName(), UContentTestObject::StaticClass()},
		{"compiled-in package", TEXT("/Script/EngineTestsFixtures"), UniqueClassName(), UContentTestObject::StaticClass()},
		{"no package", nullptr, UniqueClassName(), UContentTestObject::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_EQ(CreateContentClass(Case.Package, *Case.Name, Case.Parent), nullptr);
	}
	// Refusing the taken name must not replace or remove the class that already holds it.
	EXPECT_EQ(FindObject<UClass>(*(FString(ContentPackage) + "." + Taken)), First);
}

TEST(ContentClassTest, PropertyDefaultsApplyToNewObjectsParentsFirst)
{
	UClass* Parent = MakeContentClass();
	EXPECT_TRUE(SetContentDefault(Parent, "Health", 5));
	EXPECT_TRUE(SetContentDefault(Parent, "Speed", 2.5f));
	EXPECT_TRUE(SetContentDefault(Parent, "Label", FString("Content")));
	// The child sets only two values of its own. Its Health goes from 3 to 5 to 7 down the chain,
	// Speed and Label stop at the parent's, and Offset skips the parent, which never set it.
	UClass* Child = MakeContentClass(Parent);
	EXPECT_TRUE(SetContentDefault(Child, "Health", 7));
	EXPECT_TRUE(SetContentDefault(Child, "Offset", FVector(9.0, 8.0, 7.0)));

	struct FCase
	{
		const char* What;
		UClass* Class;
		int32 Health;
		float Speed;
		const char* Label;
		FVector Offset;
	};
	const FCase Cases[] = {
		{"native", UContentTestObject::StaticClass(), 3, 1.5f, "Native", FVector(1.0, 2.0, 3.0)},
		{"content", Parent, 5, 2.5f, "Content", FVector(1.0, 2.0, 3.0)},
		{"content subclass", Child, 7, 2.5f, "Content", FVector(9.0, 8.0, 7.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const UContentTestObject* Object = MakeObject(Case.Class);
		ASSERT_NE(Object, nullptr);
		EXPECT_EQ(Object->Health, Case.Health);
		EXPECT_EQ(Object->Speed, Case.Speed);
		EXPECT_EQ(Object->Label, FString(Case.Label));
		EXPECT_EQ(Object->Offset, Case.Offset);
	}
}

TEST(ContentClassTest, DefaultsThatDoNotFitAreIgnored)
{
	UClass* Class = MakeContentClass();
	struct FCase
	{
		const char* What;
		// The value's type is part of each call, so the calls are wrapped to fit in one table.
		std::function<bool()> Set;
	};
	// A value's type must match the property's exactly. Even lossless conversions are refused,
	// such as an int64 of 1 into an int32 or the double 1.0 into a float.
	const FCase Cases[] = {
		{"missing property", [Class] { return SetContentDefault(Class, "Missing", 1); }},
		{"float into int32", [Class] { return SetContentDefault(Class, "Health", 1.0f); }},
		{"int64 into int32", [Class] { return SetContentDefault(Class, "Health", int64(1)); }},
		{"double into float", [Class] { return SetContentDefault(Class, "Speed", 1.0); }},
		{"rotator into vector", [Class] { return SetContentDefault(Class, "Offset", FRotator(1.0, 2.0, 3.0)); }},
		{"native class", [] { return SetContentDefault(UContentTestObject::StaticClass(), "Health", 1); }},
		{"no class", [] { return SetContentDefault(nullptr, "Health", 1); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_FALSE(Case.Set());
	}
	// The native class is checked as well, since a default written there by mistake would reach
	// every later test in the process.
	for (UClass* Made : {Class, UContentTestObject::StaticClass()})
	{
		const UContentTestObject* Object = MakeObject(Made);
		EXPECT_EQ(Object->Health, 3);
		EXPECT_EQ(Object->Speed, 1.5f);
		EXPECT_EQ(Object->Offset, FVector(1.0, 2.0, 3.0));
	}
}

TEST(ContentClassTest, NativeEventWithoutOverrideRunsItsNativeBodyWithTheCallersArguments)
{
	UClass* Content = MakeContentClass();
	SetContentDefault(Content, "Health", 5);
	struct FCase
	{
		const char* What;
		UClass* Class;
		// Health times points plus the X of the vector: 3 * 2 + 10 = 16 for the native class, and
		// 5 * 2 + 10 = 20 with the content default of 5.
		int32 ExpectedScore;
	};
	const FCase Cases[] = {
		{"native", UContentTestObject::StaticClass(), 3 * 2 + 10},
		{"content without override", Content, 5 * 2 + 10},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UContentTestObject* Object = MakeObject(Case.Class);
		Object->PlayAnim(true);
		Object->PlayAnim(false);
		EXPECT_EQ(Object->ScoreFor(2, FVector(10.0, 0.0, 0.0)), Case.ExpectedScore);
		EXPECT_EQ(Object->Log, TArray<FString>({"native PlayAnim hit", "native PlayAnim step", "native ScoreFor"}));
	}
}

TEST(ContentClassTest, OverrideRunsInsteadOfTheNativeBody)
{
	UClass* Class = MakeContentClass();
	TArray<bool> Anims;
	ASSERT_NE(OverrideEvent<bool>(Class, "PlayAnim", [&Anims](UObject*, bool bIsHitAnim) { Anims.Add(bIsHitAnim); }),
		nullptr);
	// The template arguments are the event's parameter types in order; the result type comes from
	// what the lambda returns.
	UFunction* Score = OverrideEvent<int32, const FVector&>(Class, "ScoreFor",
		[](UObject*, int32 Points, const FVector& Where) { return Points + static_cast<int32>(Where.Y); });
	ASSERT_NE(Score, nullptr);

	UContentTestObject* Object = MakeObject(Class);
	Object->PlayAnim(true);
	Object->PlayAnim(false);
	// The override uses Y and not X, 2 + 40 = 42, where the native body would give 3 * 2 + 10 =
	// 16, so the result shows which one ran.
	EXPECT_EQ(Object->ScoreFor(2, FVector(10.0, 40.0, 0.0)), 42);
	EXPECT_EQ(Anims, TArray<bool>({true, false}));
	EXPECT_TRUE(Object->Log.IsEmpty());

	// Content sees the same event it replaced: its parameters, and its flags but for being native.
	const UFunction* Native = UContentTestObject::StaticClass()->FindOwnFunction("ScoreFor");
	EXPECT_EQ(Score->GetOwnerClass(), Class);
	EXPECT_EQ(Score->GetSuperFunction(), Native);
	EXPECT_TRUE(Score->IsSignatureCompatibleWith(Native));
	EXPECT_EQ(Score->FunctionFlags, static_cast<EFunctionFlags>(Native->FunctionFlags & ~FUNC_Native));
	// The override was given no parameter names, so this one can only have come from the native
	// event.
	EXPECT_EQ(Score->GetOwnProperties()[1]->GetFName(), FName("Where"));
	EXPECT_EQ(Object->FindFunction("ScoreFor"), Score);
}

TEST(ContentClassTest, OverrideThatCallsItsParentRunsTheNativeBodyToo)
{
	UClass* Class = MakeContentClass();
	OverrideFunction(Class, "PlayAnim",
		[Class](UObject* Self, void* Parms)
		{
			static_cast<UContentTestObject*>(Self)->Log.Add("content PlayAnim");
			// The function is looked up when the event runs because it does not exist yet while
			// this lambda is being written. Passing Parms on lets the native body read the
			// caller's own arguments.
			CallParentFunction(Class->FindOwnFunction("PlayAnim"), Self, Parms);
		});
	OverrideFunction(Class, "ScoreFor",
		[Class](UObject* Self, void* Parms)
		{
			const UFunction* Override = Class->FindOwnFunction("ScoreFor");
			// The native body writes its result into the same block, so it has to run before the
			// result is scaled; the other way round it would overwrite the product. Here 3 * 2 + 1
			// = 7 becomes 700.
			CallParentFunction(Override, Self, Parms);
			*Override->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms) *= 100;
		});

	UContentTestObject* Object = MakeObject(Class);
	Object->PlayAnim(true);
	EXPECT_EQ(Object->ScoreFor(2, FVector(1.0, 0.0, 0.0)), (3 * 2 + 1) * 100);
	EXPECT_EQ(Object->Log, TArray<FString>({"content PlayAnim", "native PlayAnim hit", "native ScoreFor"}));
}

TEST(ContentClassTest, ContentSubclassesInheritOverridesAndMayReplaceThem)
{
	UClass* Base = MakeContentClass();
	OverrideEvent<bool>(Base, "PlayAnim", [](UObject* Self, bool) { static_cast<UContentTestObject*>(Self)->Log.Add("base"); });
	UClass* Keeps = MakeContentClass(Base);
	UClass* Replaces = MakeContentClass(Base);
	OverrideFunction(Replaces, "PlayAnim",
		[Replaces](UObject* Self, void* Parms)
		{
			static_cast<UContentTestObject*>(Self)->Log.Add("subclass");
			// The parent of this override is the base content class's override and not the native
			// body, so the log expects "base" after "subclass" and no native entry.
			CallParentFunction(Replaces->FindOwnFunction("PlayAnim"), Self, Parms);
		});

	struct FCase
	{
		const char* What;
		UClass* Class;
		TArray<FString> Log;
	};
	const FCase Cases[] = {
		{"keeps the base's override", Keeps, {"base"}},
		{"replaces it and calls it", Replaces, {"subclass", "base"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UContentTestObject* Object = MakeObject(Case.Class);
		Object->PlayAnim(false);
		EXPECT_EQ(Object->Log, Case.Log);
	}
}

TEST(ContentClassTest, AddedFunctionsBindToDelegatesByNameWhenTheirParametersFit)
{
	UClass* Class = MakeContentClass();
	TArray<int32> Values;
	TArray<FString> Texts;
	// The names in braces pair up with the template's parameter types in order.
	ASSERT_NE(AddContentFunction<int32>(Class, "OnValue", {TEXT("Value")}, [&Values](UObject*, int32 Value) { Values.Add(Value); }),
		nullptr);
	ASSERT_NE(AddContentFunction<FString>(Class, "OnText", {TEXT("Text")}, [&Texts](UObject*, FString Text) { Texts.Add(Text); }),
		nullptr);
	UContentTestObject* Object = MakeObject(Class);
	// An object of a subclass that adds nothing itself, to show that the function is found by name
	// through inheritance.
	UContentTestObject* SubclassObject = MakeObject(MakeContentClass(Class));

	FTestIntDelegate Delegate;
	Delegate.AddByName(Object, "OnValue");
	// The delegate sends an integer and this function takes a string, so the broadcast must pass
	// it over and still reach the binding added after it.
	Delegate.AddByName(Object, "OnText");
	Delegate.AddByName(SubclassObject, "OnValue");
	Delegate.BroadcastDynamicMulticast(42);
	// One entry from each of the two objects.
	EXPECT_EQ(Values, TArray<int32>({42, 42}));
	EXPECT_TRUE(Texts.IsEmpty());
}

TEST(ContentClassTest, BadFunctionRequestsAreRefused)
{
	UClass* Class = MakeContentClass();
	// Takes the event's one override on this class, so that the "second override" row has
	// something to collide with.
	ASSERT_NE(OverrideEvent<bool>(Class, "PlayAnim", [](UObject*, bool) {}), nullptr);
	const auto Nothing = [](UObject*, void*) {};
	struct FCase
	{
		const char* What;
		std::function<UFunction*()> Make;
	};
	// The row whose lambda returns a result that PlayAnim lacks uses a fresh class. On the shared
	// one it would be refused for being a second override and would prove nothing about the
	// result.
	const FCase Cases[] = {
		{"override of a missing function", [&] { return OverrideFunction(Class, "Missing", Nothing); }},
		{"override of a function that is not an event", [&] { return OverrideFunction(Class, "ClearLog", Nothing); }},
		{"second override", [&] { return OverrideFunction(Class, "PlayAnim", Nothing); }},
		{"override on a native class", [&] { return OverrideFunction(UContentTestObject::StaticClass(), "PlayAnim", Nothing); }},
		{"override on no class", [&] { return OverrideFunction(nullptr, "PlayAnim", Nothing); }},
		{"typed override with other parameters", [&] { return OverrideEvent<int32>(Class, "ScoreFor", [](UObject*, int32) { return 0; }); }},
		{"typed override without the result",
			[&] { return OverrideEvent<int32, FVector>(Class, "ScoreFor", [](UObject*, int32, FVector) {}); }},
		{"typed override with a result the event lacks",
			[&] { return OverrideEvent<bool>(MakeContentClass(), "PlayAnim", [](UObject*, bool) { return 1; }); }},
		{"function named like an event", [&] { return AddContentFunction<bool>(Class, "PlayAnim", {TEXT("bIsHitAnim")}, [](UObject*, bool) {}); }},
		{"function with too few names", [&] { return AddContentFunction<int32, int32>(Class, "Sum", {TEXT("A")}, [](UObject*, int32, int32) {}); }},
		{"function on a native class",
			[&] { return AddContentFunction<>(UContentTestObject::StaticClass(), "Extra", {}, [](UObject*) {}); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_EQ(Case.Make(), nullptr);
	}
	// A refused request must leave no half-made function behind on either class.
	EXPECT_EQ(UContentTestObject::StaticClass()->FindOwnFunction("Extra"), nullptr);
	EXPECT_EQ(Class->FindFunctionByName("Sum"), nullptr);

	// A content function replaced nothing, so its parent call does nothing; nor does one without a function.
	UFunction* Own = AddContentFunction<>(Class, "Own", {}, [](UObject*) {});
	ASSERT_NE(Own, nullptr);
	CallParentFunction(Own, MakeObject(Class), nullptr);
	CallParentFunction(nullptr, MakeObject(Class), nullptr);
}
}
