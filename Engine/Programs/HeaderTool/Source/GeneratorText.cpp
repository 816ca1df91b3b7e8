/*
 * Builds the identifiers and code fragments that generated files are put together from. Each
 * function works only from its arguments and keeps no state, so the same class, function or
 * delegate yields the same text wherever it is asked for. DelegateFunctionName builds on
 * DelegateSignatureName, and TextList on Quote.
 */
#include "GeneratorText.h"

#include "TokenText.h"

namespace HeaderTool
{
	std::string MakeFileId(std::string_view Path)
	{
		std::string Id = "FID_";
		for (char C : Path)
		{
			// Plain ASCII ranges keep the result independent of the locale: "C:/Game/A.h" gives
			// "FID_C__Game_A_h".
			const bool bAlphanumeric = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
			Id += bAlphanumeric ? C : '_';
		}
		return Id;
	}

	std::string PackageFunctionName(const FGeneratorContext& Context)
	{
		return "Z_Construct_UPackage__Script_" + Context.Module;
	}

	std::string DelegateSignatureName(const FDelegate& Delegate)
	{
		// Needs a nonempty name, which ParseDelegate ensures; "FOnHit" gives
		// "OnHit__DelegateSignature".
		return Delegate.Name.substr(1) + "__DelegateSignature";
	}

	std::string DelegateFunctionName(const FGeneratorContext& Context, const FDelegate& Delegate)
	{
		return "Z_Construct_UDelegateFunction_" + Context.Module + "_" + DelegateSignatureName(Delegate);
	}

	std::string EventNameConstant(const FClass& Class, const FFunction& Function)
	{
		return "NAME_" + Class.Name + "_" + Function.Name;
	}

	std::string Quote(std::string_view Text)
	{
		std::string Quoted;
		for (char C : Text)
		{
			if (C == '"' || C == '\\')
			{
				Quoted += '\\';
			}
			Quoted += C;
		}
		return Quoted;
	}

	std::string TextList(const std::vector<std::string>& Items)
	{
		std::string List = "{";
		for (const std::string& Item : Items)
		{
			// A size above 1 means an item already follows the brace, so a comma is due.
			List += (List.size() > 1 ? ", " : "") + std::string("TEXT(\"") + Quote(Item) + "\")";
		}
		return List + "}";
	}

	std::vector<std::string> ParameterNames(const FFunction& Function)
	{
		std::vector<std::string> Names;
		for (const FParameter& Parameter : Function.Parameters)
		{
			Names.push_back(Parameter.Name);
		}
		return Names;
	}

	std::string ParameterList(const FFunction& Function)
	{
		std::string List;
		for (const FParameter& Parameter : Function.Parameters)
		{
			List += (List.empty() ? "" : ", ") + Parameter.Text;
		}
		return List;
	}

	std::string ForwardedArguments(const FFunction& Function)
	{
		std::string Arguments;
		for (const FParameter& Parameter : Function.Parameters)
		{
			Arguments += ", " + Parameter.Name;
		}
		return Arguments;
	}

	std::string ReturnPrefix(const FFunction& Function)
	{
		return Function.ReturnType == "void" ? "" : "return ";
	}

	std::vector<std::string> ImplementedInterfaces(const FClass& Class, const FGeneratorContext& Context)
	{
		std::vector<std::string> Interfaces;
		// Starts at 1 because the first base is the super; with no base or just one the loop does
		// not run. "IFoo" is kept when "UFoo" is in InterfaceNames.
		for (size_t Index = 1; Index < Class.Bases.size(); ++Index)
		{
			const std::string& Base = Class.Bases[Index];
			if (Base.size() > 1 && Base[0] == 'I' && Context.InterfaceNames.contains(WithPrefixLetter('U', Base)))
			{
				Interfaces.push_back(Base);
			}
		}
		return Interfaces;
	}
}
