#include "ModuleRun.h"

#include "Diagnostics.h"
#include "Generator.h"
#include "HeaderParser.h"
#include "TokenText.h"

#include <map>
#include <set>
#include <utility>

namespace HeaderTool
{
	namespace
	{
		const std::string ToolName = "PellmarHeaderTool";

		bool IsIdentifier(std::string_view Text)
		{
			if (Text.empty() || (Text[0] >= '0' && Text[0] <= '9'))
			{
				return false;
			}
			for (char C : Text)
			{
				if (!((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_'))
				{
					return false;
				}
			}
			return true;
		}

		// Both end up inside string literals of the generated code.
		bool IsQuotable(std::string_view Text)
		{
			return Text.find_first_of("\"\\\n\r") == std::string_view::npos;
		}

		void CheckSettings(const FModuleSettings& Settings)
		{
			if (!IsIdentifier(Settings.Module))
			{
				throw FHeaderToolError(ToolName, 0, "the module name '" + Settings.Module + "' is not a C++ identifier");
			}
			if (Settings.Package.empty() || !IsQuotable(Settings.Package))
			{
				throw FHeaderToolError(ToolName, 0, "the package name '" + Settings.Package + "' is empty or holds quotes");
			}
		}

		// Generated symbols are named after the types, so one name may be declared once per run, and
		// not again where a referenced header already declares it.
		class FNameRegistry
		{
		public:
			void Add(const std::string& Name, const std::string& Path, int Line)
			{
				const auto [Found, bAdded] = Declared.try_emplace(Name, Path, Line);
				if (!bAdded)
				{
					throw FHeaderToolError(Path, Line, "'" + Name + "' is already declared at " + Found->second.first + ":"
						+ std::to_string(Found->second.second));
				}
			}

			// Referenced headers come from other runs, which checked them against each other.
			void AddReferenced(const std::string& Name, const std::string& Path, int Line)
			{
				Declared.try_emplace(Name, Path, Line);
			}

		private:
			std::map<std::string, std::pair<std::string, int>> Declared;
		};

		template <typename FAdd>
		void ForEachDeclaredName(const FHeader& Header, FAdd&& Add)
		{
			for (const FClass& Class : Header.Classes)
			{
				Add(Class.Name, Class.Line);
			}
			for (const FEnum& Enum : Header.Enums)
			{
				Add(Enum.Name, Enum.Line);
			}
			for (const FDelegate& Delegate : Header.Delegates)
			{
				Add(Delegate.Name, Delegate.Line);
			}
		}

		void CheckRun(const std::vector<FHeader>& Headers, const std::vector<FHeader>& References, const FGeneratorContext& Context)
		{
			FNameRegistry Names;
			for (const FHeader& Reference : References)
			{
				ForEachDeclaredName(Reference,
					[&](const std::string& Name, int Line) { Names.AddReferenced(Name, Reference.Path, Line); });
			}
			for (const FHeader& Header : Headers)
			{
				ForEachDeclaredName(Header, [&](const std::string& Name, int Line) { Names.Add(Name, Header.Path, Line); });
				for (const FClass& Class : Header.Classes)
				{
					const std::string& Super = Class.Bases.empty() ? std::string() : Class.Bases.front();
					if (Super.size() > 1 && Super[0] == 'I' && Context.InterfaceNames.contains(WithPrefixLetter('U', Super)))
					{
						throw FHeaderToolError(Header.Path, Class.Line,
							"the first base of " + Class.Name + " must be its super class, not interface " + Super);
					}
				}
			}
		}

		std::vector<FHeader> ParseModuleHeaders(const std::vector<FSourceHeader>& Headers)
		{
			std::map<std::string, std::string> PathByBaseName;
			std::vector<FHeader> Parsed;
			for (const FSourceHeader& Source : Headers)
			{
				if (!IsQuotable(Source.Path))
				{
					throw FHeaderToolError(Source.Path, 0, "the header path cannot be written into an #include");
				}
				const std::string BaseName = HeaderBaseName(Source.Path);
				if (BaseName.empty())
				{
					throw FHeaderToolError(Source.Path, 0, "the header file name has no base name");
				}
				const auto [Found, bAdded] = PathByBaseName.try_emplace(BaseName, Source.Path);
				if (!bAdded)
				{
					throw FHeaderToolError(Source.Path, 1,
						"another header of this module has the base name '" + BaseName + "': " + Found->second);
				}
				Parsed.push_back(ParseHeader(Source.Path, Source.Text));
			}
			return Parsed;
		}

		// Other modules' headers: read in full, so that their errors still show, but only to learn
		// their UINTERFACEs. A header of the run itself cannot be one.
		std::vector<FHeader> ParseReferences(const std::vector<FSourceHeader>& References, const std::vector<FSourceHeader>& Headers)
		{
			std::set<std::string> HeaderPaths;
			for (const FSourceHeader& Header : Headers)
			{
				HeaderPaths.insert(Header.Path);
			}
			std::set<std::string> Seen;
			std::vector<FHeader> Parsed;
			for (const FSourceHeader& Source : References)
			{
				if (HeaderPaths.contains(Source.Path))
				{
					throw FHeaderToolError(Source.Path, 0, "the header is given both to generate and as a reference");
				}
				if (Seen.insert(Source.Path).second)
				{
					Parsed.push_back(ParseHeader(Source.Path, Source.Text));
				}
			}
			return Parsed;
		}

		void AddInterfaceNames(const std::vector<FHeader>& Headers, std::set<std::string>& InterfaceNames)
		{
			for (const FHeader& Header : Headers)
			{
				for (const FClass& Class : Header.Classes)
				{
					if (Class.Kind == EClassKind::Interface)
					{
						InterfaceNames.insert(Class.Name);
					}
				}
			}
		}
	}

	std::string HeaderBaseName(std::string_view Path)
	{
		const size_t Slash = Path.find_last_of('/');
		const std::string_view FileName = Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
		return std::string(FileName.substr(0, FileName.find('.')));
	}

	std::vector<FOutputFile> GenerateModule(
		const FModuleSettings& Settings, const std::vector<FSourceHeader>& Headers, const std::vector<FSourceHeader>& References)
	{
		CheckSettings(Settings);
		const std::vector<FHeader> Parsed = ParseModuleHeaders(Headers);
		const std::vector<FHeader> Referenced = ParseReferences(References, Headers);

		FGeneratorContext Context{Settings.Module, Settings.Package, {}};
		AddInterfaceNames(Referenced, Context.InterfaceNames);
		AddInterfaceNames(Parsed, Context.InterfaceNames);
		CheckRun(Parsed, Referenced, Context);

		std::vector<FOutputFile> Outputs;
		for (const FHeader& Header : Parsed)
		{
			const std::string BaseName = HeaderBaseName(Header.Path);
			Outputs.push_back({BaseName + ".generated.h", GenerateHeaderFile(Header, Context)});
			Outputs.push_back({BaseName + ".gen.cpp", GenerateSourceFile(Header, Context)});
		}
		Outputs.push_back({Settings.Module + ".init.gen.cpp", GenerateModuleInitFile(Parsed, Context)});
		return Outputs;
	}
}
