/*
 * Runs the whole tool through RunHeaderTool against real files and checks exit codes, stream text
 * and what ends up on disk. Each test of the Driver fixture gets its own directory, writes headers
 * into it, builds an argument list and calls Run, which leaves the output of the latest run in Out
 * and Err. Generated files go to a Generated subdirectory that the fixture does not create, so its
 * absence after a failed run shows that the tool stopped before writing. Tests that change the
 * working directory must put it back themselves.
 */
#include "CommandLine.h"
#include "FileOutput.h"
#include "GeneratorText.h"
#include "HeaderToolMain.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace HeaderToolTest;

namespace
{
	// A scratch directory per test, removed afterwards.
	class Driver : public testing::Test
	{
	protected:
		void SetUp() override
		{
			const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
			// The test name alone would collide when the same test runs in two processes or after
			// a crash left files behind, so clock ticks are added.
			Root = fs::temp_directory_path() / ("HeaderToolTests_" + std::string(Info->name()) + "_"
				+ std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
			fs::create_directories(Root);
		}

		void TearDown() override
		{
			// The overload with an error code does not throw, so a directory that cannot be
			// removed does not fail a test that has otherwise passed.
			std::error_code Ignored;
			fs::remove_all(Root, Ignored);
		}

		fs::path WriteHeader(const std::string& Name, const std::string& Text)
		{
			const fs::path Path = Root / Name;
			// The temporary stream is destroyed at the end of this statement, which flushes and
			// closes the file before the tool reads it. Binary mode keeps line breaks as they are
			// in Text.
			std::ofstream(Path, std::ios::binary) << Text;
			return Path;
		}

		// Empties both streams first, so a test with several runs can compare Err with the exact
		// message of the last one.
		int Run(const std::vector<std::string>& Arguments)
		{
			Out.str("");
			Err.str("");
			return HeaderTool::RunHeaderTool(Arguments, Out, Err);
		}

		// Builds a complete, valid command line with the headers last. Tests that need more
		// options insert them in front.
		std::vector<std::string> ModuleArguments(const std::vector<fs::path>& Headers)
		{
			std::vector<std::string> Arguments = {
				"--module", "Pellmar", "--package", "/Script/Pellmar", "--out", (Root / "Generated").string()};
			for (const fs::path& Header : Headers)
			{
				Arguments.push_back(Header.string());
			}
			return Arguments;
		}

		fs::path Root;
		std::ostringstream Out;
		std::ostringstream Err;
	};

	const std::string EnumHeader = "UENUM()\nenum class EThing : uint8 { A };\n";

	TEST_F(Driver, WritesEveryExpectedFile)
	{
		const fs::path Header = WriteHeader("Thing.h", EnumHeader);
		// The assertion is fatal since the checks below read generated files, and it prints Err to
		// show why the tool refused.
		ASSERT_EQ(Run(ModuleArguments({Header})), 0) << Err.str();
		for (const char* Name : {"Thing.generated.h", "Thing.gen.cpp", "Pellmar.init.gen.cpp"})
		{
			EXPECT_TRUE(fs::exists(Root / "Generated" / Name)) << Name;
		}
		const std::string Source = HeaderTool::ReadTextFile(Root / "Generated" / "Thing.gen.cpp");
		// generic_string gives forward slashes on all platforms, which is the form expected in the
		// include.
		EXPECT_TRUE(Contains(Source, "#include \"" + Header.generic_string() + "\""));
	}

	TEST_F(Driver, RelativeHeaderPathsBecomeAbsolute)
	{
		WriteHeader("Thing.h", EnumHeader);
		const fs::path Previous = fs::current_path();
		fs::current_path(Root);
		// The working directory belongs to the whole process, so the exit code is kept and the
		// directory restored before any assertion can leave the test.
		const int Code = Run(ModuleArguments({"./Thing.h"}));
		fs::current_path(Previous);
		ASSERT_EQ(Code, 0) << Err.str();
		const std::string Header = HeaderTool::ReadTextFile(Root / "Generated" / "Thing.generated.h");
		// The file id must come from the absolute path: ./Thing.h has to give the same id as
		// Thing.h under Root, without a trace of the "./".
		EXPECT_TRUE(Contains(Header, HeaderTool::MakeFileId((Root / "Thing.h").generic_string())));
	}

	TEST_F(Driver, UnchangedOutputsAreNotRewritten)
	{
		const fs::path Header = WriteHeader("Thing.h", EnumHeader);
		ASSERT_EQ(Run(ModuleArguments({Header})), 0) << Err.str();
		const fs::path Generated = Root / "Generated" / "Thing.gen.cpp";
		const fs::path Init = Root / "Generated" / "Pellmar.init.gen.cpp";
		// Moving the timestamps back an hour makes a rewrite visible even where file times are
		// coarse or both runs finish within one tick.
		const fs::file_time_type Old = fs::last_write_time(Generated) - std::chrono::hours(1);
		fs::last_write_time(Generated, Old);
		fs::last_write_time(Init, Old);

		ASSERT_EQ(Run(ModuleArguments({Header})), 0) << Err.str();
		EXPECT_EQ(fs::last_write_time(Generated), Old);
		EXPECT_EQ(fs::last_write_time(Init), Old);

		// Adding enumerator B changes the code of Thing but not that of the module, so only the
		// first file may get a new time.
		WriteHeader("Thing.h", "UENUM()\nenum class EThing : uint8 { A, B };\n");
		ASSERT_EQ(Run(ModuleArguments({Header})), 0) << Err.str();
		EXPECT_NE(fs::last_write_time(Generated), Old);
		EXPECT_NE(HeaderTool::ReadTextFile(Generated).find("EThing::B"), std::string::npos);
		EXPECT_EQ(fs::last_write_time(Init), Old);
	}

	TEST_F(Driver, WriteFileIfChangedComparesContent)
	{
		const fs::path Path = Root / "File.txt";
		EXPECT_TRUE(HeaderTool::WriteFileIfChanged(Path, "one"));
		EXPECT_FALSE(HeaderTool::WriteFileIfChanged(Path, "one"));
		EXPECT_TRUE(HeaderTool::WriteFileIfChanged(Path, "two"));
		EXPECT_EQ(HeaderTool::ReadTextFile(Path), "two");
		// No temporary file with this suffix may remain next to the target after a write.
		EXPECT_FALSE(fs::exists(Root / "File.txt.tmp"));
	}

	TEST_F(Driver, HeaderErrorsGoToStderrAndNothingIsWritten)
	{
		const fs::path Good = WriteHeader("Good.h", EnumHeader);
		const fs::path Bad = WriteHeader("Bad.h", "\n\nUCLASS(Bogus)\nclass AThing : public AActor\n{\n\tGENERATED_BODY()\n};\n");
		// Good.h comes first and has no errors, yet it must not be written either: one bad header
		// stops output for the whole run.
		EXPECT_EQ(Run(ModuleArguments({Good, Bad})), 1);
		EXPECT_EQ(Err.str(), Bad.generic_string() + ":3: error: unknown class specifier 'Bogus'\n");
		EXPECT_FALSE(fs::exists(Root / "Generated" / "Good.gen.cpp"));
	}

	const std::string InterfaceHeader = "UINTERFACE()\nclass UThing : public UInterface\n{\n\tGENERATED_BODY()\n};\n"
										"class IThing\n{\n\tGENERATED_BODY()\n};\n";
	const std::string ImplementerHeader = "UCLASS()\nclass UUser : public UObject, public IThing\n{\n\tGENERATED_BODY()\n};\n";

	TEST_F(Driver, ReferencedInterfacesReachImplementersAndNothingIsWrittenForThem)
	{
		const fs::path Interface = WriteHeader("Thing.h", InterfaceHeader);
		const fs::path Implementer = WriteHeader("User.h", ImplementerHeader);
		std::vector<std::string> Arguments = ModuleArguments({Implementer});
		// A referenced header lends its declarations to the others but gets no output of its own.
		Arguments.insert(Arguments.begin(), {"--reference", Interface.string()});
		ASSERT_EQ(Run(Arguments), 0) << Err.str();

		const std::string Header = HeaderTool::ReadTextFile(Root / "Generated" / "User.generated.h");
		EXPECT_EQ(LinesContaining(Header, "DECLARE_INTERFACE_IMPLEMENTATION"),
			std::vector<std::string>{"\tDECLARE_INTERFACE_IMPLEMENTATION(UUser) \\"});
		const std::string Source = HeaderTool::ReadTextFile(Root / "Generated" / "User.gen.cpp");
		EXPECT_EQ(LinesContaining(Source, "Builder.Interface"), std::vector<std::string>{"\tBuilder.Interface<IThing>();"});
		// The module file must not mention Thing, or it would refer to registration code that this
		// run did not generate.
		EXPECT_TRUE(LinesContaining(HeaderTool::ReadTextFile(Root / "Generated" / "Pellmar.init.gen.cpp"), "Thing").empty());
		for (const char* Name : {"Thing.generated.h", "Thing.gen.cpp"})
		{
			EXPECT_FALSE(fs::exists(Root / "Generated" / Name)) << Name;
		}

		// Without the reference, IThing is just a native base.
		ASSERT_EQ(Run(ModuleArguments({Implementer})), 0) << Err.str();
		EXPECT_TRUE(LinesContaining(HeaderTool::ReadTextFile(Root / "Generated" / "User.gen.cpp"), "Builder.Interface").empty());
	}

	TEST_F(Driver, ReferenceErrorsNameTheAbsolutePathAndNothingIsWritten)
	{
		const fs::path Implementer = WriteHeader("User.h", ImplementerHeader);
		WriteHeader("Bad.h", "\n\nUCLASS(Bogus)\nclass AThing : public AActor\n{\n\tGENERATED_BODY()\n};\n");
		const fs::path Previous = fs::current_path();
		fs::current_path(Root);
		std::vector<std::string> Arguments = ModuleArguments({Implementer});
		Arguments.insert(Arguments.begin(), {"--reference", "./Bad.h"});
		const int Code = Run(Arguments);
		fs::current_path(Previous);
		EXPECT_EQ(Code, 1);
		// The header was passed as ./Bad.h, but the message has to show its absolute path.
		EXPECT_EQ(Err.str(), (Root / "Bad.h").generic_string() + ":3: error: unknown class specifier 'Bogus'\n");

		Arguments = ModuleArguments({Implementer});
		Arguments.insert(Arguments.begin(), {"--reference", (Root / "Missing.h").string()});
		EXPECT_EQ(Run(Arguments), 1);
		EXPECT_EQ(Err.str(), (Root / "Missing.h").generic_string() + ": error: cannot read the file\n");
		// Covers both failed runs above, as neither may create the output directory.
		EXPECT_FALSE(fs::exists(Root / "Generated"));
	}

	TEST_F(Driver, UnreadableHeaderIsAnError)
	{
		// A directory with a header's name exists but cannot be read as a file, so a test for
		// existence alone would not be enough. Neither message has a line number.
		fs::create_directories(Root / "Directory.h");
		for (const char* Name : {"Missing.h", "Directory.h"})
		{
			EXPECT_EQ(Run(ModuleArguments({Root / Name})), 1) << Name;
			EXPECT_EQ(Err.str(), (Root / Name).generic_string() + ": error: cannot read the file\n");
		}
	}

	TEST_F(Driver, HelpPrintsUsage)
	{
		EXPECT_EQ(Run({"--help"}), 0);
		EXPECT_NE(Out.str().find("usage: PellmarHeaderTool"), std::string::npos);
		EXPECT_NE(Out.str().find("[--reference <header>]..."), std::string::npos);
	}

	TEST_F(Driver, BadCommandLinesAreRejected)
	{
		const std::string Header = WriteHeader("A.h", EnumHeader).string();
		const std::string OutDir = (Root / "Generated").string();
		struct FCase
		{
			std::vector<std::string> Arguments;
			const char* Fragment;
		};
		// An option is not accepted as the value of another, so --module followed by --package
		// lacks a value. With --reference Header at the end, the only path is used up as the
		// reference and no header is left to process. An empty command line reports the missing
		// module first.
		const FCase Cases[] = {
			{{}, "missing --module"},
			{{"--package", "/Script/P", "--out", OutDir, Header}, "missing --module"},
			{{"--module", "P", "--out", OutDir, Header}, "missing --package"},
			{{"--module", "P", "--package", "/Script/P", Header}, "missing --out"},
			{{"--module", "P", "--package", "/Script/P", "--out", OutDir}, "no header files given"},
			{{"--module"}, "--module needs a value"},
			{{"--module", "--package", "/Script/P"}, "--module needs a value"},
			{{"--module", "P", "--module", "Q"}, "--module is given twice"},
			{{"--verbose"}, "unknown option '--verbose'"},
			{{"--reference"}, "--reference needs a value"},
			{{"--module", "P", "--reference", "--out", OutDir, Header}, "--reference needs a value"},
			{{"--module", "P", "--package", "/Script/P", "--out", OutDir, "--reference", Header}, "no header files given"},
			{{"--references", Header}, "unknown option '--references'"},
			{{"--module", "Bad-Name", "--package", "/Script/P", "--out", OutDir, Header}, "is not a C++ identifier"},
			{{"--module", "P", "--package", "/Script/\"P", "--out", OutDir, Header}, "holds quotes"},
		};
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(Run(Case.Arguments), 1) << Case.Fragment;
			EXPECT_TRUE(Err.str().starts_with("PellmarHeaderTool: error: ")) << Err.str();
			EXPECT_NE(Err.str().find(Case.Fragment), std::string::npos) << Err.str();
		}
		// One check after the loop is enough, since each case that names an output directory uses
		// this one.
		EXPECT_FALSE(fs::exists(OutDir));
	}
}
