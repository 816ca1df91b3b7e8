/*
 * Checks the generated reflection code from start to finish: what registers itself at start-up,
 * what each constructed class, enum and package contains, and whether event calls reach the right
 * C++ override. The registries and the event log are process-wide and shared between tests, so a
 * test that compares the log has to clear it first.
 */
#include "AIBase.h"
#include "PlayerPawn.h"
#include "PropertyShapes.h"
#include "Skipping.h"
#include "UObject/GeneratedCppIncludes.h"

#include <gtest/gtest.h>

#include <algorithm>

// The tool's output for every fixture, built into this program against the mock runtime: it must
// compile, and the registration and dispatch it wires up must reach the right C++ members.

UPackage* Z_Construct_UPackage__Script_Fixtures();

namespace
{
	// Keeps the stored order, so comparing the result also checks the registration order.
	std::vector<std::string> PropertyNames(const UClass* Class)
	{
		std::vector<std::string> Names;
		for (const FReflectedProperty& Property : Class->Properties)
		{
			Names.push_back(Property.Name);
		}
		return Names;
	}

	// Records each argument it receives, which proves that a call to PlayAnim reaches a subclass
	// override and not just the base body. The class can be instantiated because the mock
	// UCLASS(Abstract) expands to nothing.
	class ATestAI : public AAIBase
	{
	public:
		std::vector<bool> PlayedAnims;

	protected:
		void PlayAnim_Implementation(bool bIsHitAnim) override { PlayedAnims.push_back(bIsHitAnim); }
	};

	TEST(GeneratedCode, EveryFileWithAClassOrEnumRegistersItself)
	{
		std::vector<std::string> Classes;
		for (const FCompiledInFile& File : CompiledInFiles())
		{
			EXPECT_EQ(File.Package, "/Script/Fixtures");
			// A null class function marks a file that registered enums but no class, as MaskType.h
			// does. Calling it through the null pointer would crash, hence the placeholder.
			Classes.push_back(File.StaticClassFunction != nullptr ? File.StaticClassFunction()->Name : "(enums only)");
		}
		// Static initialisers in different source files run in no fixed order, so the names are
		// sorted before the comparison. The placeholder comes first because '(' sorts before
		// letters.
		std::sort(Classes.begin(), Classes.end());
		EXPECT_EQ(Classes, (std::vector<std::string>{"(enums only)", "AIBase", "Damageable", "InterfaceInteractionPlayerEnemy",
			"PlayerPawn", "PropertyShapes", "Skipping"}));
		// Fatal on mismatch, because the next line indexes the first element.
		ASSERT_EQ(CompiledInPackages().size(), 1u);
		EXPECT_EQ(CompiledInPackages()[0].first, "/Script/Fixtures");
	}

	TEST(GeneratedCode, EnumsCarryTheirCompiledValues)
	{
		const UEnum* Enum = StaticEnum<EMaskType>();
		EXPECT_EQ(Enum->Name, "EMaskType");
		// Yellow is set to 3, Blue is Yellow + 1 = 4, and Green continues at 5.
		const std::vector<std::pair<std::string, int64>> Expected = {
			{"EMaskType::Red", 0}, {"EMaskType::Yellow", 3}, {"EMaskType::Blue", 4}, {"EMaskType::Green", 5}};
		EXPECT_EQ(Enum->Entries, Expected);
		// A second call must return the same object, not a newly built copy.
		EXPECT_EQ(StaticEnum<EMaskType>(), Enum);
	}

	TEST(GeneratedCode, ClassesRegisterMembersInDeclarationOrder)
	{
		const UClass* Shapes = APropertyShapes::StaticClass();
		EXPECT_EQ(Shapes->Name, "PropertyShapes");
		EXPECT_EQ(PropertyNames(Shapes),
			(std::vector<std::string>{"BeforeBody", "AfterBody", "MusicBase", "Root", "Meshes", "Level", "Offset", "bEnabled",
				"OnScoreChanged", "OnCallable", "Spawned", "Names", "Mask", "SpawnClass", "Health"}));
		// The last property is Health; its VisibleAnywhere shows up as Edit plus EditConst.
		EXPECT_EQ(Shapes->Properties.back().Flags, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_EditConst);
		EXPECT_EQ(Shapes->Properties.back().Access, EPropertyAccess::Private);

		const UClass* AI = AAIBase::StaticClass();
		EXPECT_EQ(AI->Flags, CLASS_Abstract);
		ASSERT_EQ(AI->Functions.size(), 9u);
		for (const FReflectedFunction& Function : AI->Functions)
		{
			// The name is streamed so that a failure tells which of the nine functions has the
			// wrong parameter count.
			EXPECT_TRUE(Function.bArityMatches) << Function.Name;
		}
		// The UPROPERTY() texts inside a comment and a string literal, and the nested struct's
		// Value, must not be registered.
		EXPECT_EQ(PropertyNames(ASkipping::StaticClass()), std::vector<std::string>{"AfterNoise"});
	}

	TEST(GeneratedCode, NativeEventsDispatchToTheirImplementation)
	{
		ATestAI AI;
		// Other tests may have logged events already, and the final check compares the whole log.
		DispatchedEvents().clear();
		AI.PlayAnim(true);
		// GetMask is const, so its dispatch must also compile and work through a const object.
		const AAIBase& ConstAI = AI;
		EXPECT_EQ(ConstAI.GetMask(), EMaskType::Yellow);
		// Range is left at its default of 10, so X is 1 + 10 = 11.
		EXPECT_EQ(AI.PickTarget(FVector{1.0, 2.0, 3.0}).X, 11.0);
		EXPECT_EQ(AI.PlayedAnims, std::vector<bool>{true});
		EXPECT_EQ(DispatchedEvents(), (std::vector<std::string>{"PlayAnim", "GetMask", "PickTarget"}));
	}

	TEST(GeneratedCode, InterfaceEventsReachTheImplementingObject)
	{
		APlayerPawn Pawn;
		UObject* Object = &Pawn;
		// Starts from a plain UObject pointer, so the dispatch itself has to find the interface.
		// Lives goes from 3 to 4 here, and to 5 with the direct call below.
		IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(Object);
		EXPECT_EQ(Pawn.Lives, 4);
		Pawn.IncrementLive();
		EXPECT_EQ(Pawn.Lives, 5);
		EXPECT_EQ(IInterfaceInteractionPlayerEnemy::Execute_GetEnemyType(static_cast<const UObject*>(Object)), EEnemyKind::Mask);
		EXPECT_EQ(IDamageable::Execute_ApplyHit(Object, 5, "Trap"), 10);
		// Calls through the interface base: the pawn's override turns 2 into 4, where the default
		// would return 2.
		EXPECT_EQ(static_cast<IDamageable&>(Pawn).ApplyHit(2, "Spikes"), 4);
	}

	TEST(GeneratedCode, InterfacesRegisterOnBothSides)
	{
		UClass* Interface = UInterfaceInteractionPlayerEnemy::StaticClass();
		EXPECT_EQ(Interface->Flags, CLASS_Abstract | CLASS_Interface | CLASS_MinimalAPI);
		ASSERT_EQ(Interface->Functions.size(), 3u);
		EXPECT_EQ(Interface->Functions[1].Name, "OnHitFeedback");
		EXPECT_EQ(Interface->Functions[1].Parameters, std::vector<std::string>{"EnemyType"});
		EXPECT_TRUE(Interface->Functions[1].bArityMatches);

		const std::vector<UClass*> Implemented = APlayerPawn::StaticClass()->Interfaces;
		// INotReflected sits between these two in the base list but must be left out, and the
		// others keep their order. Comparing pointers also shows that StaticClass() returns the
		// same object each time.
		EXPECT_EQ(Implemented, (std::vector<UClass*>{Interface, UDamageable::StaticClass()}));
	}

	TEST(GeneratedCode, ThePackageConstructsEveryDelegateSignature)
	{
		const UPackage* Package = Z_Construct_UPackage__Script_Fixtures();
		EXPECT_EQ(Package->Name, "/Script/Fixtures");
		std::vector<std::pair<std::string, std::vector<std::string>>> Delegates;
		for (const UFunction* Function : Package->Delegates)
		{
			Delegates.emplace_back(Function->Name, Function->Parameters);
		}
		// FNativeOnly is missing on purpose, since it is not a dynamic delegate. The order is that
		// of the declarations in Delegates.h.
		const std::vector<std::pair<std::string, std::vector<std::string>>> Expected = {
			{"OnScoreChanged__DelegateSignature", {}},
			{"OnHealthChanged__DelegateSignature", {"NewHealth"}},
			{"OnBIomeChangeSpawn__DelegateSignature", {"EnemyClass", "Count"}},
			{"OnMaskChanged__DelegateSignature", {"OldColor", "Tags", "Instigator"}},
		};
		EXPECT_EQ(Delegates, Expected);
	}
}
