/*
 * Turns the program's arguments into an FCommandLine in one pass, then checks that the required
 * parts are there. Options and headers may be mixed in any order. Each error leaves by exception
 * through Fail, so a returned command line is complete unless it asks for help.
 */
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

		// The argument after the option at Index, which Index then points at.
		const std::string& TakeValue(const std::vector<std::string>& Arguments, size_t& Index)
		{
			const std::string& Option = Arguments[Index];
			// A value may start with a single '-' but not with two, so "--out --module X" is
			// reported as --out without a value.
			if (Index + 1 >= Arguments.size() || Arguments[Index + 1].empty() || Arguments[Index + 1].starts_with("--"))
			{
				Fail(Option + " needs a value");
			}
			// Moves the caller's loop index too: with --module at 0 the value is at 1, and the
			// loop goes on at 2.
			return Arguments[++Index];
		}
	}

	std::string UsageText()
	{
		return "usage: PellmarHeaderTool --module <Name> --package </Script/Name> --out <dir> [--reference <header>]... <header>...\n"
			"Writes <dir>/<Basename>.generated.h and <dir>/<Basename>.gen.cpp for every header, and\n"
			"<dir>/<Name>.init.gen.cpp for the module. Files whose content is unchanged are left alone.\n"
			"A --reference header belongs to a module this one depends on: it is read only for the\n"
			"UINTERFACEs that the module's classes may implement, and nothing is written for it.\n";
	}

	FCommandLine ParseCommandLine(const std::vector<std::string>& Arguments)
	{
		FCommandLine CommandLine;
		bool bOptionsEnded = false;
		for (size_t Index = 0; Index < Arguments.size(); ++Index)
		{
			const std::string& Argument = Arguments[Index];
			// After "--" even an argument such as "-odd.h" is a header.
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
			if (Argument == "--reference")
			{
				CommandLine.References.push_back(TakeValue(Arguments, Index));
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
			const std::string& Value = TakeValue(Arguments, Index);
			// TakeValue refuses empty values, so a filled target means the option came before.
			if (!Target->empty())
			{
				Fail(Argument + " is given twice");
			}
			*Target = Value;
		}
		// Help is exempt from the checks below, but a bad option anywhere in the arguments has
		// already thrown.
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
		// Reference headers do not count, as nothing is written for them.
		if (CommandLine.Headers.empty())
		{
			Fail("no header files given");
		}
		return CommandLine;
	}
}
