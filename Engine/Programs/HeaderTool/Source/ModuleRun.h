#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace HeaderTool
{
	struct FModuleSettings
	{
		std::string Module;
		std::string Package;
	};

	struct FSourceHeader
	{
		// Absolute: it names the header in the generated #include and in the file id.
		std::string Path;
		std::string Text;
	};

	struct FOutputFile
	{
		// File name inside the output directory.
		std::string Name;
		std::string Content;
	};

	// Parses every header, then generates <Basename>.generated.h and <Basename>.gen.cpp per header
	// (in the given order) and finally <Module>.init.gen.cpp. Nothing is produced if any header fails.
	// References are the reflected headers of the modules this one depends on: they are parsed (and
	// their errors reported) only to learn their UINTERFACEs, which the run's classes may implement.
	// Nothing is generated for them, and the run may not redeclare their type names.
	std::vector<FOutputFile> GenerateModule(const FModuleSettings& Settings, const std::vector<FSourceHeader>& Headers,
		const std::vector<FSourceHeader>& References = {});

	// The file name up to its first '.', as CMake's NAME_WE computes it for the expected outputs.
	std::string HeaderBaseName(std::string_view Path);
}
