#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace HeaderTool
{
	// The whole program: reads the headers named on the command line (without the program name),
	// generates the module's files and writes those that changed. Errors go to Err; returns the exit code.
	int RunHeaderTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err);
}
