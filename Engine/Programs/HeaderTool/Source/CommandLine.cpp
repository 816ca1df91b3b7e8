#include "CommandLine.h"

#include "Diagnostics.h"

#include <utility>

namespace HeaderTool
{
	namespace
	{
		[[noreturn]] void Fail(const std::string& Reason)
		{
			throw FHeaderToolError("PellmarHeaderTool", 0, Reason + " (see --help)");
		}
	}

	std::string UsageText()
	{
		return "usage: PellmarHeaderTool --module <Name> --package </Script/Name> --out <dir> <header>...\n"
			"Writes <dir>/<Basename>.generated.h and <dir>/<Basename>.gen.cpp for every header, and\n"
			"<dir>/<Name>.init.gen.cpp for the module. Files whose content is unchanged are left alone.\n";
	}

	FCommandLine ParseCommandLine(const std::vector<std::string>& Arguments)
	{
		FCommandLine CommandLine;
		bool bOptionsEnded = false;
		for (size_t Index = 0; Index < Arguments.size(); ++Index)
		{
			const std::string& Argument = Arguments[Index];
			if (bOptionsEnded || !Argument.starts_with("-"))
			{
				CommandLine.Headers.push_back(Argument);
				continue;
			}
			if (Argument == "--")
			{
				bOptionsEnded = true;
				continue;
			}
			if (Argument == "--help" || Argument == "-h")
			{
				CommandLine.bHelp = true;
				continue;
			}
			const std::pair<const char*, std::string*> Options[] = {
				{"--module", &CommandLine.Module},
				{"--package", &CommandLine.Package},
				{"--out", &CommandLine.OutDir},
			};
			std::string* Target = nullptr;
			for (const auto& [Name, Value] : Options)
			{
				Target = Argument == Name ? Value : Target;
			}
			if (Target == nullptr)
			{
				Fail("unknown option '" + Argument + "'");
			}
			if (Index + 1 >= Arguments.size() || Arguments[Index + 1].empty() || Arguments[Index + 1].starts_with("--"))
			{
				Fail(Argument + " needs a value");
			}
			if (!Target->empty())
			{
				Fail(Argument + " is given twice");
			}
			*Target = Arguments[++Index];
		}
		if (CommandLine.bHelp)
		{
			return CommandLine;
		}
		for (const auto& [Value, Option] : {std::pair{&CommandLine.Module, "--module"},
				 std::pair{&CommandLine.Package, "--package"}, std::pair{&CommandLine.OutDir, "--out"}})
		{
			if (Value->empty())
			{
				Fail(std::string("missing ") + Option);
			}
		}
		if (CommandLine.Headers.empty())
		{
			Fail("no header files given");
		}
		return CommandLine;
	}
}
