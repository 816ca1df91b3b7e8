/*
 * Checks how the header tool treats headers it reads only for reference, next to the headers it
 * generates output for. The cases pass both lists through Generate and look at the returned files
 * in memory: which files exist, which lines they hold, and whether a type changes the output when
 * it moves from one list to the other. The second half turns to failures, where the tool must stop
 * with an exception that names the file, the line and the reason. Each error case carries its own
 * input and expected values, and one parameterized test runs them.
 */
#include "Diagnostics.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace HeaderToolTest;

namespace
{
	std::vector<HeaderTool::FSourceHeader> Fixtures(const std::vector<std::string>& Names)
	{
		std::vector<HeaderTool::FSourceHeader> Headers;
		for (const std::string& Name : Names)
		{
			Headers.push_back(Fixture(Name));
		}
		return Headers;
	}

	// First is taken by value and extended, so the caller's list keeps its size and can be passed
	// to Generate again afterwards.
	std::vector<HeaderTool::FSourceHeader> Joined(
		std::vector<HeaderTool::FSourceHeader> First, const std::vector<HeaderTool::FSourceHeader>& Second)
	{
		First.insert(First.end(), Second.begin(), Second.end());
		return First;
	}

	struct FImplementerCase
	{
		const char* Name;
		// Besides PlayerPawn.h, which implements IInterfaceInteractionPlayerEnemy and IDamageable.
		std::vector<std::string> RunHeaders;
		// Headers the tool may look names up in but must not write output for.
		std::vector<std::string> References;
		// Expected Builder.Interface lines in order. OneOfEach shows that the order does not
		// follow where an interface was found: the referenced one still comes before the one from
		// the run.
		std::vector<std::string> Interfaces;
	};

	TEST(References, ImplementersOfReferencedInterfacesGetTheMacroAndTheBuilderLines)
	{
		const FImplementerCase Cases[] = {
			{"BothReferenced", {}, {"InteractionInterface.h", "Damageable.h"}, {"IInterfaceInteractionPlayerEnemy", "IDamageable"}},
			{"OneOfEach", {"Damageable.h"}, {"InteractionInterface.h"}, {"IInterfaceInteractionPlayerEnemy", "IDamageable"}},
			{"OneReferenced", {}, {"Damageable.h"}, {"IDamageable"}},
			{"NoInterfaceReferenced", {}, {"MaskType.h", "Delegates.h"}, {}},
		};
		// The body macro's name contains the line of GENERATED_BODY(), so it is looked up in the
		// fixture. Edits that move the line then need no change here.
		const std::string BodyLine = std::to_string(LineOf(ReadFixture("PlayerPawn.h"), "GENERATED_BODY()"));
		for (const FImplementerCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			const std::vector<HeaderTool::FSourceHeader> RunHeaders = Joined({Fixture("PlayerPawn.h")}, Fixtures(Case.RunHeaders));
			const std::vector<HeaderTool::FOutputFile> Outputs = Generate(RunHeaders, Fixtures(Case.References));

			std::vector<std::string> ExpectedLines;
			for (const std::string& Interface : Case.Interfaces)
			{
				ExpectedLines.push_back("\tBuilder.Interface<" + Interface + ">();");
			}
			const std::string Source = Output(Outputs, "PlayerPawn.gen.cpp");
			EXPECT_EQ(LinesContaining(Source, "Builder.Interface"), ExpectedLines);
			const std::string Header = Output(Outputs, "PlayerPawn.generated.h");
			// The block is matched as one string, so the order of the macro's lines counts too.
			// With no known interface the DECLARE_INTERFACE_IMPLEMENTATION line must be absent,
			// not empty, or the continued macro would differ.
			EXPECT_TRUE(Contains(Header, "#define FID__Fixtures_PlayerPawn_h_" + BodyLine
				+ "_GENERATED_BODY \\\n\tDECLARE_REFLECTED_CLASS(APlayerPawn, APawn) \\\n"
				+ (Case.Interfaces.empty() ? "" : "\tDECLARE_INTERFACE_IMPLEMENTATION(APlayerPawn) \\\n") + "\tprivate:\n"));

			// A referenced interface counts exactly as one of the run's own.
			const std::vector<HeaderTool::FOutputFile> AllInRun = Generate(Joined(RunHeaders, Fixtures(Case.References)));
			EXPECT_EQ(Source, Output(AllInRun, "PlayerPawn.gen.cpp"));
			EXPECT_EQ(Header, Output(AllInRun, "PlayerPawn.generated.h"));
		}
	}

	TEST(References, ReferencedHeadersAreReadButNotGenerated)
	{
		const std::vector<HeaderTool::FOutputFile> Outputs =
			Generate({Fixture("PlayerPawn.h")}, Fixtures({"InteractionInterface.h", "Damageable.h", "Delegates.h"}));
		// The whole list is compared in order, so an extra file for one of the three references
		// would fail here.
		EXPECT_EQ(OutputNames(Outputs), (std::vector<std::string>{"PlayerPawn.generated.h", "PlayerPawn.gen.cpp", "Pellmar.init.gen.cpp"}));
		// The referenced delegates belong to another module's package.
		EXPECT_EQ(Output(Outputs, "Pellmar.init.gen.cpp"), Output(Generate({Fixture("PlayerPawn.h")}), "Pellmar.init.gen.cpp"));
		const std::string Source = Output(Outputs, "PlayerPawn.gen.cpp");
		// Names that would show up if code for a referenced type leaked into the pawn's source.
		// The search is by substring, yet "UDamageable" does not match the legitimate
		// Builder.Interface<IDamageable> line.
		for (const char* Foreign : {"Execute_", "EEnemyKind", "DelegateSignature", "UDamageable"})
		{
			EXPECT_TRUE(LinesContaining(Source, Foreign).empty()) << Foreign << " in\n" << Source;
		}
	}

	TEST(References, RepeatedReferencesAndTheirSharedNamesAreAccepted)
	{
		// Each referenced module was checked in its own run; a name two of them share is not this run's.
		const std::string Shared = "UENUM()\nenum class EShared : uint8 { A };\n";
		const std::vector<HeaderTool::FOutputFile> Outputs = Generate({Fixture("PlayerPawn.h")},
			{Fixture("Damageable.h"), Fixture("Damageable.h"), Snippet(Shared, "A/Shared.h"), Snippet(Shared, "B/Shared.h")});
		// Damageable.h is passed twice but must give a single line.
		// IInterfaceInteractionPlayerEnemy gives none, as its header is in neither list.
		EXPECT_EQ(LinesContaining(Output(Outputs, "PlayerPawn.gen.cpp"), "Builder.Interface"),
			std::vector<std::string>{"\tBuilder.Interface<IDamageable>();"});
	}

	struct FReferenceErrorCase
	{
		const char* Name;
		std::vector<HeaderTool::FSourceHeader> Headers;
		std::vector<HeaderTool::FSourceHeader> References;
		std::string File;
		// The 1-based line in File, or 0 when the error concerns the whole header and not a place
		// in it.
		int Line;
		// Part of the reason that must occur in it; the rest of the wording may change freely.
		const char* Fragment;
	};

	const std::string EnumHeader = "UENUM()\nenum class EShared : uint8 { A };\n";
	const std::string InterfaceHeader = "UINTERFACE()\nclass UThing : public UInterface\n{\n\tGENERATED_BODY()\n};\n"
										"class IThing\n{\n\tGENERATED_BODY()\n};\n";

	std::vector<FReferenceErrorCase> ReferenceErrorCases()
	{
		return {
			{"ErrorInReference", {Snippet(EnumHeader, "Run.h")},
				{Snippet("\n\nUCLASS(Bogus)\nclass AThing : public AActor\n{\n\tGENERATED_BODY()\n};\n", "Ref.h")},
				FixtureRoot + "Ref.h", 3, "unknown class specifier 'Bogus'"},
			{"ReferencedInterfaceWithoutISide", {Snippet(EnumHeader, "Run.h")},
				{Snippet("UINTERFACE()\nclass UThing : public UInterface\n{\n\tGENERATED_BODY()\n};\n", "Ref.h")},
				FixtureRoot + "Ref.h", 1, "needs its native class IThing"},
			{"HeaderAlsoReferenced", {Snippet(EnumHeader, "Thing.h")}, {Snippet(EnumHeader, "Thing.h")}, FixtureRoot + "Thing.h",
				0, "both to generate and as a reference"},
			{"TypeDeclaredInReference", {Snippet("\n" + EnumHeader, "Run.h")}, {Snippet(EnumHeader, "Ref.h")},
				FixtureRoot + "Run.h", 2, "'EShared' is already declared at /Fixtures/Ref.h:1"},
			{"ReferencedInterfaceAsSuperClass",
				{Snippet("UCLASS()\nclass AThing : public IThing, public AActor\n{\n\tGENERATED_BODY()\n};\n", "Impl.h")},
				{Snippet(InterfaceHeader, "Iface.h")}, FixtureRoot + "Impl.h", 1, "must be its super class, not interface IThing"},
		};
	}

	// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
	// the struct. Without it a failing case would be printed as raw bytes.
	void PrintTo(const FReferenceErrorCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class ReferenceErrors : public testing::TestWithParam<FReferenceErrorCase>
	{
	};

	TEST_P(ReferenceErrors, StopWithFileLineAndReason)
	{
		const FReferenceErrorCase& Case = GetParam();
		try
		{
			Generate(Case.Headers, Case.References);
			// Reached only if Generate returns normally, so accepting bad input fails the test as
			// well.
			FAIL() << "no error; expected: " << Case.Fragment;
		}
		catch (const HeaderTool::FHeaderToolError& Error)
		{
			EXPECT_EQ(Error.GetFile(), Case.File) << Error.Format();
			EXPECT_EQ(Error.GetLine(), Case.Line) << Error.Format();
			EXPECT_NE(Error.GetReason().find(Case.Fragment), std::string::npos) << Error.Format();
		}
	}

	// The case names become part of the test names, so they must be unique and made of letters,
	// digits or underscores.
	INSTANTIATE_TEST_SUITE_P(HeaderTool, ReferenceErrors, testing::ValuesIn(ReferenceErrorCases()),
		[](const testing::TestParamInfo<FReferenceErrorCase>& Info) { return std::string(Info.param.Name); });
}
