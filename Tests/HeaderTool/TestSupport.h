#pragma once

#include "ModuleRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HeaderToolTest
{
	// Fixtures are handed to the tool under this directory, so the expected text does not depend on
	// where the repository is checked out.
	inline const std::string FixtureRoot = "/Fixtures/";

	std::string ReadFixture(const std::string& Name);

	// A fixture file from Tests/HeaderTool/Fixtures, as the build would pass it (absolute path).
	HeaderTool::FSourceHeader Fixture(const std::string& Name);

	// An in-memory header at FixtureRoot + Name.
	HeaderTool::FSourceHeader Snippet(const std::string& Source, const std::string& Name = "Snippet.h");

	// Runs the tool for module Pellmar, package /Script/Pellmar.
	std::vector<HeaderTool::FOutputFile> Generate(
		const std::vector<HeaderTool::FSourceHeader>& Headers, const std::vector<HeaderTool::FSourceHeader>& References = {});

	// The names of the generated files, in order.
	std::vector<std::string> OutputNames(const std::vector<HeaderTool::FOutputFile>& Outputs);

	// The content of one generated file; fails the test when it is missing.
	std::string Output(const std::vector<HeaderTool::FOutputFile>& Outputs, const std::string& Name);

	// Succeeds when Block occurs in Text; on failure shows both.
	testing::AssertionResult Contains(const std::string& Text, const std::string& Block);

	// The lines of Text that contain Needle.
	std::vector<std::string> LinesContaining(const std::string& Text, const std::string& Needle);

	// The 1-based line of the Nth occurrence of Marker in Text, or 0.
	int LineOf(const std::string& Text, const std::string& Marker, int Occurrence = 1);
}
