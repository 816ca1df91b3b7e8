/*
 * Runs the tool from arguments to exit code: it parses the command line, reads headers and
 * references, generates the outputs in memory and then writes them. Generation finishes before the
 * output directory is touched, so an error in a header leaves existing files as they were.
 */
#include "HeaderToolMain.h"

#include "CommandLine.h"
#include "Diagnostics.h"
#include "FileOutput.h"
#include "ModuleRun.h"

#include <filesystem>

namespace HeaderTool
{
	namespace
	{
		std::vector<FSourceHeader> ReadHeaders(const std::vector<std::string>& Paths)
		{
			std::vector<FSourceHeader> Headers;
			for (const std::string& Path : Paths)
			{
				// The path ends up in #include lines and file ids, which must not depend on the working directory.
				const std::filesystem::path Absolute = std::filesystem::absolute(Path).lexically_normal();
				Headers.push_back({Absolute.generic_string(), ReadTextFile(Absolute)});
			}
			return Headers;
		}
	}

	int RunHeaderTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err)
	{
		try
		{
			const FCommandLine CommandLine = ParseCommandLine(Arguments);
			if (CommandLine.bHelp)
			{
				Out << UsageText();
				return 0;
			}
			const std::vector<FOutputFile> Outputs = GenerateModule(
				{CommandLine.Module, CommandLine.Package}, ReadHeaders(CommandLine.Headers), ReadHeaders(CommandLine.References));
			const std::filesystem::path OutDir(CommandLine.OutDir);
			std::filesystem::create_directories(OutDir);
			for (const FOutputFile& Output : Outputs)
			{
				WriteFileIfChanged(OutDir / Output.Name, Output.Content);
			}
			return 0;
		}
		catch (const FHeaderToolError& Error)
		{
			// Handled ahead of std::exception, its base, because what() holds only the reason,
			// without file and line.
			Err << Error.Format() << '\n';
		}
		catch (const std::exception& Error)
		{
			// Catches the rest, such as create_directories failing, where no header line is known.
			Err << "PellmarHeaderTool: error: " << Error.what() << '\n';
		}
		return 1;
	}
}
