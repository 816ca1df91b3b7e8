#pragma once

#include "TokenCursor.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	// One item of a macro's argument list: Word, Word=Value, Word="Value" or Word=(...).
	struct FSpecifier
	{
		std::string Key;
		bool bHasValue = false;
		// Unquoted for strings, the inner text for a parenthesised value.
		std::string Value;
		bool bParenthesized = false;
		// The parsed items of meta=(...).
		std::vector<FSpecifier> Meta;
		int Line = 0;
	};

	// Reads "( item, item, ... )" at the cursor; MacroName only words the errors.
	std::vector<FSpecifier> ParseSpecifierList(FTokenCursor& Cursor, const std::string& MacroName);
}
