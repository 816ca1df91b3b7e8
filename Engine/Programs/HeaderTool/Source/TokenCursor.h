#pragma once

#include "Lexer.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace HeaderTool
{
	// Walks one header's tokens and raises errors against that header.
	class FTokenCursor
	{
	public:
		// Rejects unbalanced (), [] and {} up front, so every later skip can trust the nesting.
		FTokenCursor(const std::string& InPath, const std::vector<FToken>& InTokens);

		const std::string& GetPath() const { return Path; }

		// Looking past the end yields the EndOfFile token.
		const FToken& Peek(size_t Ahead = 0) const;
		const FToken& Next();
		bool IsAtEnd() const { return Peek().IsEnd(); }

		// Consumes the token when it matches.
		bool Match(std::string_view Text);
		const FToken& Expect(std::string_view Text, const std::string& Reason);
		const FToken& ExpectIdentifier(const std::string& Reason);

		size_t GetIndex() const { return Index; }
		std::span<const FToken> Slice(size_t Begin, size_t End) const;

		// From an opening bracket at the cursor to just past its partner. With bRejectMacros, an
		// annotation macro in the skipped code is an error: it would otherwise be lost silently.
		void SkipBalanced(bool bRejectMacros);

		[[noreturn]] void Fail(const FToken& At, const std::string& Reason) const;
		[[noreturn]] void Fail(int Line, const std::string& Reason) const;

	private:
		std::string Path;
		const std::vector<FToken>& Tokens;
		size_t Index = 0;
	};

	bool IsOpeningBracket(const FToken& Token);
	bool IsClosingBracket(const FToken& Token);

	// Why an annotation macro cannot stand where it was found.
	std::string MisplacedMacroReason(const FToken& Macro);
}
