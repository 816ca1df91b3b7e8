/*
 * Holds the reflection data registered under the game's script package against hand-written tables
 * of class parents, enum values and delegate signatures. Lookups go by path, so a table row needs
 * just the reflected name and not the C++ type. The last test turns the direction round: it walks
 * the registered classes themselves, exercises their properties and function parameters, and
 * compares the number found with the class table, so that a class without a row also fails.
 */
#include "Gameplay/GameplayDelegates.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/ObjectType.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Joined with a dot and a name this makes an object path, for example
// "/Script/Pellmar.MoveBridge".
constexpr const TCHAR* PackageName = TEXT("/Script/Pellmar");

UPackage* GamePackage()
{
	return FindPackage(PackageName);
}

TEST(GamePackageTest, PackageIsCompiledIn)
{
	ASSERT_NE(GamePackage(), nullptr);
	EXPECT_TRUE(GamePackage()->HasAnyPackageFlags(PKG_CompiledIn));
}

struct FClassCase
{
	const TCHAR* Name;
	// Nearest parent first and ending at "Object"; the class itself is left out. Reflected names
	// carry no U or A prefix.
	TArray<const TCHAR*> ParentChain;
};

// Every reflected class of the game, with its parents up to the engine's object root.
const FClassCase ClassCases[] = {
	{"ObjectType", {"Object"}},
	{"MoveBridge", {"Actor", "Object"}},
	{"VyrGameInstance", {"GameInstance", "Object"}},
	{"VyrGameMode", {"GameModeBase", "Actor", "Object"}},
	{"VyrGameMode_IG", {"VyrGameMode", "GameModeBase", "Actor", "Object"}},
	{"VyrGameMode_MM", {"VyrGameMode", "GameModeBase", "Actor", "Object"}},
	{"VyrGameState", {"GameStateBase", "Actor", "Object"}},
	{"VyrGameState_IG", {"VyrGameState", "GameStateBase", "Actor", "Object"}},
	{"VyrGameState_MM", {"VyrGameState", "GameStateBase", "Actor", "Object"}},
	{"VyrPlayerState", {"PlayerState", "Actor", "Object"}},
	{"VyrPlayerState_IG", {"VyrPlayerState", "PlayerState", "Actor", "Object"}},
	{"VyrPlayerState_MM", {"VyrPlayerState", "PlayerState", "Actor", "Object"}},
	{"MasterUI", {"UserWidget", "Object"}},
	{"MasterUI_InGame", {"MasterUI", "UserWidget", "Object"}},
	{"MasterUI_Init", {"MasterUI", "UserWidget", "Object"}},
	{"MasterUI_MainMenu", {"MasterUI", "UserWidget", "Object"}},
	{"CustomPlayerController", {"PlayerController", "Controller", "Actor", "Object"}},
	{"CustomPlayerController_InGame", {"CustomPlayerController", "PlayerController", "Controller", "Actor", "Object"}},
	{"CustomPlayerController_MainMenu", {"CustomPlayerController", "PlayerController", "Controller", "Actor", "Object"}},
	{"InterfaceInteractionPlayerEnemy", {"Interface", "Object"}},
	{"GameManager", {"Actor", "Object"}},
	{"Players", {"Pawn", "Actor", "Object"}},
	{"WidgetInWorld", {"Actor", "Object"}},
	{"DynamicGameplayCamera", {"Actor", "Object"}},
	{"AIBase", {"Pawn", "Actor", "Object"}},
	{"SpawnerEnemy", {"Actor", "Object"}},
};

// A failed ASSERT leaves the whole test, so rows after the first one that breaks are not tried;
// the trace says which row that was.
TEST(GamePackageTest, EachClassIsFoundByNameWithItsParents)
{
	for (const FClassCase& Case : ClassCases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = FindObject<UClass>(*(FString(PackageName) + "." + Case.Name));
		ASSERT_NE(Class, nullptr);
		EXPECT_TRUE(Class->IsNative());
		// Climbs one parent for each entry of the chain. For "MoveBridge" it compares Actor, then
		// Object, and is then left holding null.
		const UClass* Parent = Class->GetSuperClass();
		for (const TCHAR* Expected : Case.ParentChain)
		{
			ASSERT_NE(Parent, nullptr);
			EXPECT_EQ(Parent->GetFName(), FName(Expected));
			Parent = Parent->GetSuperClass();
		}
		// Null here proves that the chain ends where the row ends; a longer real chain would leave
		// a class in Parent.
		EXPECT_EQ(Parent, nullptr);
	}
}

struct FEnumCase
{
	const TCHAR* Name;
	// The class whose compiled-in record has to list the enum.
	const TCHAR* DeclaringClass;
	// In numeric order, because the position in this list is also the expected value.
	TArray<const TCHAR*> Values;
};

TEST(GamePackageTest, EnumsCarryTheirValuesAndComeWithTheirClass)
{
	const FEnumCase Cases[] = {
		{"EMaskType", "ObjectType", {"EMaskType::Red", "EMaskType::Yellow", "EMaskType::Pink", "EMaskType::None"}},
		{"EEnemyType", "ObjectType", {"EEnemyType::Enemy", "EEnemyType::Wall", "EEnemyType::Heart"}},
		{"EBridgeType", "MoveBridge",
			{"EBridgeType::Normal", "EBridgeType::Plank", "EBridgeType::City", "EBridgeType::City_OneWay", "EBridgeType::None"}},
	};
	for (const FEnumCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const UEnum* Enum = FindObject<UEnum>(*(FString(PackageName) + "." + Case.Name));
		ASSERT_NE(Enum, nullptr);
		// The exact count has to hold before the loop uses one index for both lists. It also means
		// that an extra entry, such as a generated end marker, would fail.
		ASSERT_EQ(Enum->NumEnums(), Case.Values.Num());
		for (int32 Index = 0; Index < Case.Values.Num(); ++Index)
		{
			EXPECT_EQ(Enum->GetNameByIndex(Index), FName(Case.Values[Index]));
			// Values run from 0 without gaps: "EBridgeType::City_OneWay" stands at index 3 and
			// must have the value 3.
			EXPECT_EQ(Enum->GetValueByIndex(Index), Index);
		}
		const TArray<FCompiledInRecord>& Records = GetProcessedCompiledInRecords();
		// Searches the records for the one that registered this enum. The const_cast only matches
		// the pointer type that Contains takes; nothing is written through it. With no match the
		// result is end(), which must be ruled out before Record is dereferenced.
		const FCompiledInRecord* Record = std::find_if(Records.begin(), Records.end(),
			[&](const FCompiledInRecord& Candidate) { return Candidate.Enums.Contains(const_cast<UEnum*>(Enum)); });
		ASSERT_NE(Record, Records.end());
		EXPECT_EQ(Record->PackageName, FName(PackageName));
		ASSERT_NE(Record->Class, nullptr);
		EXPECT_EQ(Record->Class->GetFName(), FName(Case.DeclaringClass));
	}
	// Ties the reflected numbers to the compiled enums, which the loop above never touches: None
	// is the fourth mask and City_OneWay the fourth bridge, so both are 3.
	EXPECT_EQ(static_cast<uint8>(EMaskType::None), 3);
	EXPECT_EQ(static_cast<uint8>(EBridgeType::City_OneWay), 3);
}

struct FSignatureCase
{
	const TCHAR* Name;
	// Null for a signature without parameters. ParamKind is then a filler that the test never
	// reads.
	const TCHAR* ParamName;
	EPropertyKind ParamKind;
};

TEST(GamePackageTest, DelegateSignaturesAreMembersOfThePackage)
{
	const FSignatureCase Cases[] = {
		{"OnBiomeChange__DelegateSignature", "NewBiome", EPropertyKind::Enum},
		{"OnBIomeChangeSpawn__DelegateSignature", "NewBiome", EPropertyKind::Enum},
		{"OnEndGame__DelegateSignature", nullptr, EPropertyKind::Int},
		{"OnHeartBeat__DelegateSignature", "BeatInterval", EPropertyKind::Float},
		{"OnHeartBeatIntervalChange__DelegateSignature", "NewInterval", EPropertyKind::Float},
		{"OnLiveChange__DelegateSignature", "NewLives", EPropertyKind::Int},
		{"OnMaskChange__DelegateSignature", "NewMask", EPropertyKind::Enum},
		{"OnMissTime__DelegateSignature", nullptr, EPropertyKind::Int},
		{"OnMoveOnly__DelegateSignature", "NewPosition", EPropertyKind::Struct},
		{"OnMultiplicatorChanged__DelegateSignature", "NewMultiplicator", EPropertyKind::Float},
		{"OnNiceTime__DelegateSignature", nullptr, EPropertyKind::Int},
		{"OnPerfectTime__DelegateSignature", nullptr, EPropertyKind::Int},
		{"OnPlayerDamage__DelegateSignature", "RemainingLives", EPropertyKind::Int},
		{"OnScoreChanged__DelegateSignature", "NewScore", EPropertyKind::Int},
		{"OnSpawnersActivate__DelegateSignature", "SpawnerType", EPropertyKind::Byte},
		{"OnSurviveTimeChanged__DelegateSignature", "NewSurviveTime", EPropertyKind::Float},
		{"PreOnHeartBeat__DelegateSignature", "BeatInterval", EPropertyKind::Float},
	};
	// Equal counts, together with the Contains check on each distinct name below, make the table
	// the complete membership: a new delegate, or any other new member of the package, needs a row
	// or a change here.
	ASSERT_EQ(GamePackage()->GetMembers().Num(), static_cast<int32>(std::size(Cases)));
	for (const FSignatureCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const UFunction* Signature = FindObject<UFunction>(*(FString(PackageName) + "." + Case.Name));
		ASSERT_NE(Signature, nullptr);
		EXPECT_TRUE(GamePackage()->GetMembers().Contains(const_cast<UFunction*>(Signature)));
		EXPECT_TRUE(Signature->HasAnyFunctionFlags(FUNC_Delegate));
		EXPECT_TRUE(Signature->HasAnyFunctionFlags(FUNC_MulticastDelegate));
		EXPECT_TRUE(Signature->HasAnyFunctionFlags(FUNC_Public));
		EXPECT_EQ(Signature->GetReturnProperty(), nullptr);
		// Leaves before the parameter checks, since there is no first property to read when
		// NumParms is 0.
		if (!Case.ParamName)
		{
			EXPECT_EQ(Signature->NumParms, 0);
			continue;
		}
		ASSERT_EQ(Signature->NumParms, 1);
		const FProperty& Param = *Signature->GetOwnProperties()[0];
		EXPECT_EQ(Param.GetFName(), FName(Case.ParamName));
		EXPECT_EQ(Param.GetKind(), Case.ParamKind);
		// Compared as a whole and not as a mask, so a parameter that also became const, out or by
		// reference would fail.
		EXPECT_EQ(Param.GetPropertyFlags(), CPF_Parm);
	}
	// The kind Struct does not say which struct it is, so the one struct parameter has its type
	// name checked separately.
	EXPECT_EQ(FindObject<UFunction>(TEXT("/Script/Pellmar.OnMoveOnly__DelegateSignature"))->GetOwnProperties()[0]->GetStructName(),
		FName("Vector"));
}

// Each class of the package resolves, each property reads and writes back on a new object, and
// each function's parameters lie inside its block at their own alignment.
TEST(GamePackageTest, WholeRegistryIsConsistent)
{
	TArray<UObject*> Classes;
	GetObjectsOfClass(UClass::StaticClass(), Classes);
	int32 GameClasses = 0;
	for (UObject* Object : Classes)
	{
		UClass* Class = static_cast<UClass*>(Object);
		// The query returns the engine's classes too; the outer tells which ones belong to the
		// game.
		if (Class->GetOuter() != GamePackage())
		{
			continue;
		}
		++GameClasses;
		SCOPED_TRACE(*Class->GetName());
		EXPECT_EQ(FindObject<UClass>(*Class->GetPathName()), Class);
		// An abstract class cannot be instantiated, so for those only the offsets and functions
		// are checked, not the copying.
		UObject* Instance = Class->HasAnyClassFlags(CLASS_Abstract) ? nullptr : NewObject<UObject>(nullptr, Class);
		for (const auto& Property : Class->GetOwnProperties())
		{
			SCOPED_TRACE(*Property->GetName());
			// A property declared by the class must start after the UObject part and end within
			// the native size; outside that range the copies below would touch memory that is not
			// its own.
			EXPECT_GE(Property->GetOffset(), static_cast<int32>(sizeof(UObject)));
			EXPECT_LE(Property->GetOffset() + Property->GetSize(), Class->NativeSize);
			if (Instance)
			{
				// The vector promises no 16-byte alignment, so 16 spare bytes leave room to move
				// the start up. An address with remainder 8 moves by 8; with remainder 0 the outer
				// modulo turns 16 into 0.
				std::vector<unsigned char> Copy(static_cast<size_t>(Property->GetSize()) + 16);
				void* Value = Copy.data() + (16 - reinterpret_cast<uintptr_t>(Copy.data()) % 16) % 16;
				// Raw bytes are not yet a value: strings and arrays must be constructed before
				// they are assigned to, and destroyed before the buffer goes away.
				Property->InitializeValue(Value);
				Property->CopyValue(Value, Property->ContainerPtrToValuePtr(Instance));
				Property->CopyValue(Property->ContainerPtrToValuePtr(Instance), Value);
				// Multicast delegates are still copied both ways above, but are left out of the
				// comparison.
				if (Property->GetKind() != EPropertyKind::MulticastDelegate)
				{
					EXPECT_TRUE(Property->Identical(Value, Property->ContainerPtrToValuePtr(Instance)));
				}
				Property->DestroyValue(Value);
			}
		}
		for (const UFunction* Function : Class->GetOwnFunctions())
		{
			SCOPED_TRACE(*Function->GetName());
			EXPECT_EQ(Class->FindFunctionByName(Function->GetFName()), Function);
			// First byte after the previous parameter. A float at 0 moves it to 4; a pointer that
			// follows at 8 passes, as 8 is not below 4 and divides by its alignment.
			int32 End = 0;
			for (const auto& Parm : Function->GetOwnProperties())
			{
				EXPECT_TRUE(Parm->HasAnyPropertyFlags(CPF_Parm));
				EXPECT_GE(Parm->GetOffset(), End);
				EXPECT_EQ(Parm->GetOffset() % Parm->GetAlignment(), 0);
				End = Parm->GetOffset() + Parm->GetSize();
			}
			EXPECT_LE(End, Function->ParmsSize);
		}
	}
	// Closes the gap left by the table-driven test, which cannot notice a class that has no row.
	EXPECT_EQ(GameClasses, static_cast<int32>(std::size(ClassCases)));
}
}
