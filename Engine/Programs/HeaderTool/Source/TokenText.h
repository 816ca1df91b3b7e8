#pragma once

#include "Lexer.h"

#include <span>
#include <string>
#include <string_view>

namespace HeaderTool
{
	// Rebuilds source text from tokens, with one space wherever the header had any gap.
	std::string JoinTokens(std::span<const FToken> Tokens);

	// Keywords that can never name a variable or parameter.
	bool IsCppKeyword(std::string_view Word);

	// The annotation macros the tool must understand wherever they appear.
	bool IsReflectionMacro(std::string_view Word);

	std::string ToLower(std::string_view Text);

	// The class name with its prefix letter swapped ("UFoo" and 'I' give "IFoo"). Built by
	// appending: "I" + Name.substr(1) makes g++ warn of an overlapping copy that cannot happen.
	std::string WithPrefixLetter(char Prefix, std::string_view ClassName);

	// The contents of a string literal token, without prefix or quotes.
	std::string UnquoteString(std::string_view Literal);
}
