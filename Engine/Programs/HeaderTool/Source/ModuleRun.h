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
	std::vector<FOutputFile> GenerateModule(const FModuleSettings& Settings, const std::vector<FSourceHeader>& Headers);

	// The file name up to its first '.', as CMake's NAME_WE computes it for the expected outputs.
	std::string HeaderBaseName(std::string_view Path);
}
