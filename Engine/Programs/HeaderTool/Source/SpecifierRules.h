#pragma once

#include "ReflectionFlags.h"
#include "SpecifierList.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	// Each function turns one macro's specifiers into flags and rejects every specifier it does not
	// know. Keywords are matched without regard to case.

	struct FClassSpecifiers
	{
		FFlags Flags = 0;
		bool bHasConfigName = false;
		std::string ConfigName;
	};

	FClassSpecifiers ApplyClassSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path);

	// Includes the Interface and Abstract flags every UINTERFACE gets.
	FClassSpecifiers ApplyInterfaceSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path);

	FFlags ApplyPropertySpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path);

	struct FFunctionSpecifiers
	{
		FFlags Flags = 0;
		bool bNativeEvent = false;
	};

	FFunctionSpecifiers ApplyFunctionSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path);

	void CheckEnumSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path);
}
