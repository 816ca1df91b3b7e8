/*
 * Checks the runtime type records of a fixture class and the object system around them: lookup by
 * path, properties, functions, enums, object and name rules, weak pointers and type name spelling.
 * Most tests compare what the records say with the real C++ members or with a table of expected
 * rows. Classes and packages are shared by the whole process, so tests that make named objects
 * work in a package of their own under /Temp and destroy its contents at the end.
 */
#include "ReflectionTestObject.h"

#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/TypeTraits.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
// Goes through the path lookup instead of StaticClass(), so its callers also rely on the class
// being registered under exactly this path. An unknown path gives null.
UClass* TestClass()
{
	return FindObject<UClass>(TEXT("/Script/EngineTestsFixtures.ReflectionTestObject"));
}

TEST(ReflectionClassTest, ClassIsFoundByPathWithItsRecord)
{
	UClass* Class = TestClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class, UReflectionTestObject::StaticClass());
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Class->IsNative());
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config));
	EXPECT_EQ(Class->GetConfigName(), FName("Game"));
	EXPECT_EQ(Class->GetPathName(), FString("/Script/EngineTestsFixtures.ReflectionTestObject"));
}

// One expected property record. CPPType is the full spelling with template arguments, after type
// names have been normalized.
struct FPropertyCase
{
	const TCHAR* Name;
	EPropertyKind Kind;
	EPropertyFlags Flags;
	EPropertyAccess Access;
	const TCHAR* CPPType;
};

TEST(ReflectionPropertyTest, PropertiesAreDescribedInDeclarationOrder)
{
	// Rows are matched to properties by index, so a property added to the fixture class needs its
	// row at the same position.
	const FPropertyCase Cases[] = {
		{"Count", EPropertyKind::Int, CPF_Edit | CPF_BlueprintVisible, EPropertyAccess::Public, "int32"},
		{"Scale", EPropertyKind::Float, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly,
			EPropertyAccess::Public, "float"},
		{"bEnabled", EPropertyKind::Bool, CPF_Edit, EPropertyAccess::Public, "bool"},
		{"Colour", EPropertyKind::Enum, CPF_Edit, EPropertyAccess::Public, "EReflectionTestColour"},
		{"Offset", EPropertyKind::Struct, CPF_Edit, EPropertyAccess::Public, "FVector"},
		{"Title", EPropertyKind::Str, CPF_Edit, EPropertyAccess::Public, "FString"},
		{"Partner", EPropertyKind::Object, CPF_Edit, EPropertyAccess::Public, "TObjectPtr<UReflectionTestObject>"},
		{"Friends", EPropertyKind::Array, CPF_Edit, EPropertyAccess::Public, "TArray<TObjectPtr<UReflectionTestObject>>"},
		{"LastAmount", EPropertyKind::Int, CPF_None, EPropertyAccess::Public, "int32"},
		{"Hidden", EPropertyKind::Double, CPF_Edit, EPropertyAccess::Protected, "double"},
	};
	const auto& Properties = TestClass()->GetOwnProperties();
	// Must stop the test on a mismatch, because the loop below indexes Properties by the size of
	// the table.
	ASSERT_EQ(Properties.size(), std::size(Cases));
	for (size_t Index = 0; Index < std::size(Cases); ++Index)
	{
		const FPropertyCase& Case = Cases[Index];
		const FProperty& Property = *Properties[Index];
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Property.GetFName(), FName(Case.Name));
		EXPECT_EQ(Property.GetKind(), Case.Kind);
		EXPECT_EQ(Property.GetPropertyFlags(), Case.Flags);
		EXPECT_EQ(Property.GetAccess(), Case.Access);
		EXPECT_EQ(Property.GetCPPType(), FString(Case.CPPType));
	}
	// The struct is recorded without its F prefix: the C++ type is FVector, the struct name
	// Vector.
	EXPECT_EQ(TestClass()->FindPropertyByName("Offset")->GetStructName(), FName("Vector"));
	EXPECT_EQ(TestClass()->FindPropertyByName("Colour")->GetEnum(), StaticEnum<EReflectionTestColour>());
	// An array describes its elements through an inner property, and that one carries the class
	// the pointers refer to.
	const FProperty* Friends = TestClass()->FindPropertyByName("Friends");
	ASSERT_NE(Friends->GetInner(), nullptr);
	EXPECT_EQ(Friends->GetInner()->GetPropertyClass(), UReflectionTestObject::StaticClass());
}

TEST(ReflectionPropertyTest, ValuesReadAndWriteBackThroughTheirProperties)
{
	UReflectionTestObject* Source = NewObject<UReflectionTestObject>();
	UReflectionTestObject* Target = NewObject<UReflectionTestObject>();
	Source->Count = 11;
	Source->Offset = FVector(4.0, 5.0, 6.0);
	Source->Title = TEXT("Changed");
	Source->Partner = Target;
	Source->Friends = {Source, Target};
	for (const auto& Property : TestClass()->GetOwnProperties())
	{
		SCOPED_TRACE(*Property->GetName());
		// ContainerPtrToValuePtr turns the address of an object into the address of this member
		// within it, so one property serves both objects.
		Property->CopyValue(Property->ContainerPtrToValuePtr(Target), Property->ContainerPtrToValuePtr(Source));
		EXPECT_TRUE(Property->Identical(Property->ContainerPtrToValuePtr(Target), Property->ContainerPtrToValuePtr(Source)));
	}
	// Reads the members directly. A property with a wrong offset would copy and compare the same
	// wrong bytes, and the loop alone would still pass.
	EXPECT_EQ(Target->Count, 11);
	EXPECT_EQ(Target->Offset, FVector(4.0, 5.0, 6.0));
	EXPECT_EQ(Target->Title, FString("Changed"));
	EXPECT_EQ(Target->Friends.Num(), 2);
}

TEST(ReflectionFunctionTest, FunctionRunsByNameWithAParameterBlock)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	UFunction* Function = Object->FindFunction("AddAndScale");
	ASSERT_NE(Function, nullptr);
	EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_HasOutParms | FUNC_Native | FUNC_BlueprintCallable | FUNC_Final));
	EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_Const));
	ASSERT_EQ(Function->NumParms, 3);

	// The 16 spare bytes leave room to move the start up to a 16-byte boundary. For an address 8
	// past a boundary the shift is (16 - 8) % 16 = 8; for an aligned one the outer remainder turns
	// 16 into 0.
	std::vector<unsigned char> Block(static_cast<size_t>(Function->ParmsSize) + 16);
	void* Parms = Block.data() + (16 - reinterpret_cast<uintptr_t>(Block.data()) % 16) % 16;
	// The vector holds raw bytes and runs no constructors for the parameters, so they are set up
	// here before the first write and torn down by DestroyParms after the last read.
	Function->InitializeParms(Parms);
	*Function->FindPropertyByName("Amount")->ContainerPtrToValuePtr<int32>(Parms) = 2;
	*Function->FindPropertyByName("Direction")->ContainerPtrToValuePtr<FVector>(Parms) = FVector(10.0, 0.0, 0.0);
	Object->ProcessScriptEvent(Function, Parms);
	// The result comes back in the same block as the arguments, so it has to be read before
	// DestroyParms.
	EXPECT_EQ(*Function->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms), 17);
	EXPECT_EQ(Object->LastAmount, 2);
	Function->DestroyParms(Parms);

	UFunction* Getter = Object->FindFunction("GetScale");
	ASSERT_NE(Getter, nullptr);
	EXPECT_TRUE(Getter->HasAnyFunctionFlags(FUNC_Const));
	EXPECT_TRUE(Getter->HasAnyFunctionFlags(FUNC_BlueprintPure));
}

TEST(ReflectionFunctionTest, ParameterLayoutMatchesTheDeclaredTypes)
{
	const UFunction* Function = UReflectionTestObject::StaticClass()->FindFunctionByName("AddAndScale");
	const auto& Parms = Function->GetOwnProperties();
	ASSERT_EQ(Parms.size(), 3u);
	EXPECT_EQ(Parms[0]->GetFName(), FName("Amount"));
	EXPECT_EQ(Parms[0]->GetPropertyFlags(), CPF_Parm);
	EXPECT_EQ(Parms[1]->GetFName(), FName("Direction"));
	// A const reference is flagged as an out and reference parameter too; CPF_ConstParm is what
	// tells it from a writable one.
	EXPECT_EQ(Parms[1]->GetPropertyFlags(), CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm);
	EXPECT_EQ(Parms[2]->GetFName(), FName("ReturnValue"));
	EXPECT_TRUE(Parms[2]->HasAnyPropertyFlags(CPF_ReturnParm));
	// End is the first byte after the previous parameter. Starting at or after it rules out
	// overlap, while gaps for alignment are allowed.
	int32 End = 0;
	for (const auto& Parm : Parms)
	{
		EXPECT_GE(Parm->GetOffset(), End);
		EXPECT_EQ(Parm->GetOffset() % Parm->GetAlignment(), 0);
		End = Parm->GetOffset() + Parm->GetSize();
	}
	// Not an equality, since the block may be padded at its end.
	EXPECT_LE(End, Function->ParmsSize);
}

TEST(ReflectionEnumTest, ValuesCarryQualifiedNames)
{
	const UEnum* Enum = StaticEnum<EReflectionTestColour>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->NumEnums(), 2);
	// The values are 0 and 5 with only two entries, so a lookup that took the value for an index
	// would fail here.
	EXPECT_EQ(Enum->GetNameByValue(5), FName("EReflectionTestColour::Green"));
	EXPECT_EQ(Enum->GetValueByName("EReflectionTestColour::Blue"), 0);
	// The short name works as well as the qualified one, and an unknown name gives INDEX_NONE.
	EXPECT_EQ(Enum->GetValueByName("Green"), 5);
	EXPECT_EQ(Enum->GetValueByName("Purple"), INDEX_NONE);
}

TEST(ReflectionLookupTest, BadNamesGiveNullNeverACrash)
{
	EXPECT_EQ(FindObject<UClass>(TEXT("/Script/EngineTestsFixtures.NoSuchClass")), nullptr);
	EXPECT_EQ(FindObject<UClass>(TEXT("/Script/NoSuchPackage.ReflectionTestObject")), nullptr);
	EXPECT_EQ(FindObject<UClass>(TEXT("")), nullptr);
	EXPECT_EQ(FindObject<UClass>(TEXT("..")), nullptr);
	EXPECT_EQ(FindPackage(TEXT("/Script/NoSuchPackage")), nullptr);
	EXPECT_EQ(StaticConstructObject(nullptr), nullptr);
	// A class that is not the requested type makes nothing rather than an object of the wrong type.
	EXPECT_EQ(NewObject<UReflectionTestObject>(nullptr, UPackage::StaticClass()), nullptr);
	EXPECT_EQ(NewObject<UObject>(nullptr, UInterface::StaticClass()), nullptr);
	// The class exists, but under another type.
	EXPECT_EQ(FindObject<UPackage>(TEXT("/Script/EngineTestsFixtures.ReflectionTestObject")), nullptr);

	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	EXPECT_EQ(Object->FindFunction("NoSuchFunction"), nullptr);
	// Has no expectation of its own: the test passes if the null function is ignored without a
	// crash.
	Object->ProcessScriptEvent(nullptr, nullptr);
}

TEST(ReflectionObjectTest, NamesAreUniqueWithinAnOuterAndFormPaths)
{
	UPackage* Package = CreatePackage(TEXT("/Temp/NamingTest"));
	UReflectionTestObject* First = NewObject<UReflectionTestObject>(Package, nullptr, "Thing");
	// Asking for a name already taken in the same outer still makes an object, under a different
	// name.
	UReflectionTestObject* Second = NewObject<UReflectionTestObject>(Package, nullptr, "Thing");
	UReflectionTestObject* Inner = NewObject<UReflectionTestObject>(First, nullptr, "Inner");
	EXPECT_EQ(First->GetPathName(), FString("/Temp/NamingTest.Thing"));
	EXPECT_NE(Second->GetFName(), First->GetFName());
	// A dot separates the package from the object directly in it; a colon comes before an object
	// nested in that one.
	EXPECT_EQ(Inner->GetPathName(), FString("/Temp/NamingTest.Thing:Inner"));
	EXPECT_EQ(FindObject<UReflectionTestObject>(TEXT("/Temp/NamingTest.Thing:Inner")), Inner);
	DestroyObjectsWithin(Package);
}

// Number is the stored number, one above the written one, so that 0 can mean there is none:
// Sound_12 is kept as Sound with 13, and Sound_0 as Sound with 1.
struct FNumberedNameCase
{
	const TCHAR* Text;
	const TCHAR* Base;
	int32 Number;
};

TEST(NameTest, TrailingNumbersAreKeptApartFromTheText)
{
	const FNumberedNameCase Cases[] = {
		{"Sound_12", "Sound", 13},
		{"Sound_0", "Sound", 1},
		{"Mesh_Row_3", "Mesh_Row", 4},
		{"Sound", "Sound", 0},
		// Not a number the name can give back as written: the whole text is the name.
		{"Mesh_01", "Mesh_01", 0},
		{"Sound_", "Sound_", 0},
		{"_7", "_7", 0},
		{"Sound_1234567890", "Sound_1234567890", 0},
		{"Sound_-1", "Sound_-1", 0},
		{"Sound_1x", "Sound_1x", 0},
	};
	for (const FNumberedNameCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const FName Name(Case.Text);
		EXPECT_EQ(Name.GetNumber(), Case.Number);
		// Building the name from its two parts must give the same name as parsing the whole text.
		EXPECT_EQ(Name, FName(FName(Case.Base), Case.Number));
		EXPECT_EQ(Name.ToString(), FString(Case.Text));
		EXPECT_EQ(FString(Name.GetPlainText()), FString(Case.Text));
	}
	// Names compare without regard to case, but the number counts.
	EXPECT_EQ(FName("SOUND_12"), FName("Sound_12"));
	EXPECT_NE(FName("Sound_12"), FName("Sound_13"));
	EXPECT_NE(FName("Sound_12"), FName("Sound"));
	EXPECT_TRUE(FName("None").IsNone());
	// A number makes even the empty base a name of its own.
	EXPECT_FALSE(FName(FName(), 1).IsNone());
}

TEST(ReflectionObjectTest, MadeNamesStayUniqueAndFindableAfterManyObjects)
{
	UPackage* Package = CreatePackage(TEXT("/Temp/ManyNamesTest"));
	// Taken by hand ahead of the made names, which pass over them.
	UReflectionTestObject* Taken = NewObject<UReflectionTestObject>(Package, nullptr, "Thing_3");
	TArray<UReflectionTestObject*> Made;
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		Made.Add(NewObject<UReflectionTestObject>(Package, nullptr, "Thing"));
	}
	Made.Add(NewObject<UReflectionTestObject>(Package));
	Made.Add(NewObject<UReflectionTestObject>(Package));

	for (const UReflectionTestObject* Object : Made)
	{
		// If two objects shared a name, the lookup could return only one of them and the check
		// would fail for the other, so this proves uniqueness as well.
		EXPECT_EQ(FindObject<UReflectionTestObject>(Package, *Object->GetName()), Object) << *Object->GetName();
	}
	EXPECT_EQ(FindObject<UReflectionTestObject>(Package, TEXT("Thing_3")), Taken);
	EXPECT_NE(Made[Made.Num() - 1]->GetFName(), Made[Made.Num() - 2]->GetFName());
	DestroyObjectsWithin(Package);
}

TEST(ReflectionObjectTest, WeakPointersForgetDestroyedObjectsEvenWhenTheirSlotIsReused)
{
	UPackage* Package = CreatePackage(TEXT("/Temp/WeakTest"));
	UReflectionTestObject* Doomed = NewObject<UReflectionTestObject>(Package);
	const TWeakObjectPtr<UReflectionTestObject> Weak(Doomed);
	EXPECT_EQ(Weak.Get(), Doomed);

	// Marking is enough to make the weak pointer give null, before the object is destroyed.
	Doomed->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Doomed));
	EXPECT_EQ(Weak.Get(), nullptr);

	DestroyObjectsWithin(Package);
	// Made right after the destruction, this object can land in the freed slot. The old weak
	// pointer must not resolve to it.
	UReflectionTestObject* Replacement = NewObject<UReflectionTestObject>(Package);
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_TRUE(IsValid(Replacement));
	DestroyObjectsWithin(Package);
}
}

namespace
{
TEST(ReflectionTypeNameTest, CompilerSpellingsBecomeTheEngineNames)
{
	// Covers spaces before closing brackets, pointers and references, and built-in types spelled
	// in several words. FPoint and interval both contain "int" and must stay as they are.
	const std::pair<const char*, const char*> Cases[] = {
		{"TArray<TObjectPtr<UStaticMesh> >", "TArray<TObjectPtr<UStaticMesh>>"},
		{"USoundBase *", "USoundBase*"},
		{"const FVector &", "const FVector&"},
		{"int", "int32"},
		{"unsigned char", "uint8"},
		{"long unsigned int", "uint64"},
		{"TArray<int>", "TArray<int32>"},
		// Only whole words are renamed.
		{"FPoint", "FPoint"},
		{"interval", "interval"},
	};
	for (const auto& [Raw, Expected] : Cases)
	{
		EXPECT_STREQ(*NormalizeTypeName(Raw), Expected) << Raw;
	}
}
}
