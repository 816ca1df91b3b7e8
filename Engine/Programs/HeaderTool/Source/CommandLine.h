#pragma once

#include <string>
#include <vector>

namespace HeaderTool
{
	struct FCommandLine
	{
		std::string Module;
		std::string Package;
		std::string OutDir;
		std::vector<std::string> Headers;
		// Headers of other modules, read only for their interfaces.
		std::vector<std::string> References;
		bool bHelp = false;
	};

	// Arguments without the program name:
	//   --module <Name> --package </Script/Name> --out <dir> [--reference <header>]... <header>...
	FCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

	std::string UsageText();
}
