#pragma once

#include "Model.h"

#include <set>
#include <string>
#include <vector>

namespace HeaderTool
{
	struct FGeneratorContext
	{
		std::string Module;
		std::string Package;
		// Every UINTERFACE (U side) of the run: a class implements IX when UX is among them.
		std::set<std::string> InterfaceNames;
	};

	// <Basename>.generated.h: the GENERATED_BODY expansions and the StaticEnum declarations.
	std::string GenerateHeaderFile(const FHeader& Header, const FGeneratorContext& Context);

	// <Basename>.gen.cpp: event thunks, registration functions and the per-file record.
	std::string GenerateSourceFile(const FHeader& Header, const FGeneratorContext& Context);

	// <Module>.init.gen.cpp: the package and its delegate signatures, in header order.
	std::string GenerateModuleInitFile(const std::vector<FHeader>& Headers, const FGeneratorContext& Context);
}
