/*
 * Gives the header tool tests their input and ways to search the output. Fixture and Snippet build
 * source headers under one fixed root, Generate runs them through the tool as a single module, and
 * the remaining helpers pick files, lines or line numbers out of the resulting text. Nothing is
 * kept between calls.
 */
#include "TestSupport.h"

#include "FileOutput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace HeaderToolTest
{
	std::string ReadFixture(const std::string& Name)
	{
		return HeaderTool::ReadTextFile(std::string(HEADER_TOOL_FIXTURE_DIR) + "/" + Name);
	}

	HeaderTool::FSourceHeader Fixture(const std::string& Name)
	{
		// The text is read from the real fixture directory, but the header carries the fixed path,
		// so messages and macro names come out the same on every machine.
		return {FixtureRoot + Name, ReadFixture(Name)};
	}

	HeaderTool::FSourceHeader Snippet(const std::string& Source, const std::string& Name)
	{
		return {FixtureRoot + Name, Source};
	}

	std::vector<HeaderTool::FOutputFile> Generate(
		const std::vector<HeaderTool::FSourceHeader>& Headers, const std::vector<HeaderTool::FSourceHeader>& References)
	{
		return HeaderTool::GenerateModule({"Pellmar", "/Script/Pellmar"}, Headers, References);
	}

	std::vector<std::string> OutputNames(const std::vector<HeaderTool::FOutputFile>& Outputs)
	{
		std::vector<std::string> Names;
		for (const HeaderTool::FOutputFile& File : Outputs)
		{
			Names.push_back(File.Name);
		}
		return Names;
	}

	std::string Output(const std::vector<HeaderTool::FOutputFile>& Outputs, const std::string& Name)
	{
		for (const HeaderTool::FOutputFile& File : Outputs)
		{
			if (File.Name == Name)
			{
				return File.Content;
			}
		}
		// This failure is not fatal: the caller goes on with an empty string, so comparisons after
		// it may fail as well.
		ADD_FAILURE() << "no output named " << Name;
		return std::string();
	}

	testing::AssertionResult Contains(const std::string& Text, const std::string& Block)
	{
		if (Text.find(Block) != std::string::npos)
		{
			return testing::AssertionSuccess();
		}
		return testing::AssertionFailure() << "missing:\n" << Block << "\n--- in ---\n" << Text;
	}

	std::vector<std::string> LinesContaining(const std::string& Text, const std::string& Needle)
	{
		std::vector<std::string> Lines;
		std::istringstream Stream(Text);
		// std::getline drops the line break, so expected lines are written without one.
		for (std::string Line; std::getline(Stream, Line);)
		{
			if (Line.find(Needle) != std::string::npos)
			{
				Lines.push_back(Line);
			}
		}
		return Lines;
	}

	int LineOf(const std::string& Text, const std::string& Marker, int Occurrence)
	{
		size_t Found = Text.find(Marker);
		// The search resumes one character after the last hit, so overlapping occurrences count
		// separately. An Occurrence below 1 acts like 1.
		for (int Skipped = 1; Skipped < Occurrence && Found != std::string::npos; ++Skipped)
		{
			Found = Text.find(Marker, Found + 1);
		}
		if (Found == std::string::npos)
		{
			return 0;
		}
		int Line = 1;
		for (size_t Index = 0; Index < Found; ++Index)
		{
			Line += Text[Index] == '\n' ? 1 : 0;
		}
		return Line;
	}
}
