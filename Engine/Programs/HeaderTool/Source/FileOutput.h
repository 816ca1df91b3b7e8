#pragma once

#include <filesystem>
#include <string>

namespace HeaderTool
{
	// Throws an error naming the path when the file cannot be read.
	std::string ReadTextFile(const std::filesystem::path& Path);

	// Leaves the file untouched when it already holds Content, so its timestamp does not make the
	// build recompile everything that includes it. Returns whether the file was written.
	bool WriteFileIfChanged(const std::filesystem::path& Path, const std::string& Content);
}
