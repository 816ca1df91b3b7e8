#pragma once

#include "Generator.h"

#include <string>
#include <string_view>
#include <vector>

namespace HeaderTool
{
	// "FID_" + the path with every character outside [A-Za-z0-9] turned into '_'.
	std::string MakeFileId(std::string_view Path);

	// Z_Construct_UPackage__Script_<Module>
	std::string PackageFunctionName(const FGeneratorContext& Context);

	// Z_Construct_UDelegateFunction_<Module>_<Name without F>__DelegateSignature
	std::string DelegateFunctionName(const FGeneratorContext& Context, const FDelegate& Delegate);

	// <Name without F>__DelegateSignature
	std::string DelegateSignatureName(const FDelegate& Delegate);

	// NAME_<Class>_<Function>
	std::string EventNameConstant(const FClass& Class, const FFunction& Function);

	// Text safe inside TEXT("...").
	std::string Quote(std::string_view Text);

	// {TEXT("A"), TEXT("B")}, or {} when empty.
	std::string TextList(const std::vector<std::string>& Items);

	std::vector<std::string> ParameterNames(const FFunction& Function);

	// "bool bA, int32 B" as declared, without defaults.
	std::string ParameterList(const FFunction& Function);

	// ", bA, B" for forwarding after leading arguments; empty without parameters.
	std::string ForwardedArguments(const FFunction& Function);

	// "return " unless the function returns void.
	std::string ReturnPrefix(const FFunction& Function);

	// The bases IX of Class (never the super) whose UX is a UINTERFACE of the run.
	std::vector<std::string> ImplementedInterfaces(const FClass& Class, const FGeneratorContext& Context);
}
