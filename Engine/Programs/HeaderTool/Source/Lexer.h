#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace HeaderTool
{
	enum class ETokenKind
	{
		Identifier,
		Number,
		String,
		Char,
		Punct,
		EndOfFile
	};

	struct FToken
	{
		ETokenKind Kind = ETokenKind::EndOfFile;
		// String and character literals keep their quotes and prefix.
		std::string Text;
		// 1-based line in the original header, as __LINE__ would report it.
		int Line = 0;
		// Lets declarations be copied back out with their original spacing.
		bool bSpaceBefore = false;

		bool Is(std::string_view InText) const
		{
			return (Kind == ETokenKind::Identifier || Kind == ETokenKind::Punct) && Text == InText;
		}

		bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
		bool IsEnd() const { return Kind == ETokenKind::EndOfFile; }
	};

	// Splits a header into tokens, dropping comments and preprocessor lines. "::" and "->" are one
	// token; every other punctuator is a single character, so ">>" closing two templates stays two
	// tokens. The list always ends with an EndOfFile token.
	std::vector<FToken> Tokenize(const std::string& Path, std::string_view Source);
}
