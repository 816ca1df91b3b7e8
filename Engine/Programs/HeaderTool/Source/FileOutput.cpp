#include "FileOutput.h"

#include "Diagnostics.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace HeaderTool
{
	namespace
	{
		bool TryRead(const std::filesystem::path& Path, std::string& Text)
		{
			std::ifstream Stream(Path, std::ios::binary);
			if (!Stream)
			{
				return false;
			}
			std::ostringstream Buffer;
			Buffer << Stream.rdbuf();
			Text = Buffer.str();
			return !Stream.bad();
		}
	}

	std::string ReadTextFile(const std::filesystem::path& Path)
	{
		std::string Text;
		std::error_code Error;
		// A directory opens fine on some systems and would read as an empty header.
		if (!std::filesystem::is_regular_file(Path, Error) || !TryRead(Path, Text))
		{
			throw FHeaderToolError(Path.string(), 0, "cannot read the file");
		}
		return Text;
	}

	bool WriteFileIfChanged(const std::filesystem::path& Path, const std::string& Content)
	{
		std::string Existing;
		if (TryRead(Path, Existing) && Existing == Content)
		{
			return false;
		}
		// Written beside the target and renamed over it, so an interrupted run never leaves half a file.
		std::filesystem::path Temporary = Path;
		Temporary += ".tmp";
		{
			std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
			Stream << Content;
			Stream.close();
			if (!Stream)
			{
				throw FHeaderToolError(Path.string(), 0, "cannot write the file");
			}
		}
		std::error_code Error;
		std::filesystem::rename(Temporary, Path, Error);
		if (Error)
		{
			std::filesystem::remove(Temporary, Error);
			throw FHeaderToolError(Path.string(), 0, "cannot replace the file");
		}
		return true;
	}
}
