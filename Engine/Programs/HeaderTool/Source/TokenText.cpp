/*
 * Joins tokens back into source text, classifies words against fixed lists, and rewrites names and
 * string literals. The functions keep no changing state, so they can be called in any order.
 */
#include "TokenText.h"

#include <algorithm>
#include <array>

namespace HeaderTool
{
	std::string JoinTokens(std::span<const FToken> Tokens)
	{
		std::string Text;
		for (const FToken& Token : Tokens)
		{
			// A gap before the first token is dropped, so a slice taken from mid-line starts
			// without a space.
			if (!Text.empty() && Token.bSpaceBefore)
			{
				Text += ' ';
			}
			Text += Token.Text;
		}
		return Text;
	}

	std::string WithPrefixLetter(char Prefix, std::string_view ClassName)
	{
		std::string Name(1, Prefix);
		// substr(1) throws on an empty view, so an empty class name gives just the prefix.
		if (!ClassName.empty())
		{
			Name.append(ClassName.substr(1));
		}
		return Name;
	}

	bool IsCppKeyword(std::string_view Word)
	{
		static constexpr std::array<std::string_view, 70> Keywords = {
			"alignas", "alignof", "asm", "auto", "bool", "break", "case", "catch", "char", "char8_t", "char16_t",
			"char32_t", "class", "const", "consteval", "constexpr", "constinit", "const_cast", "continue",
			"co_await", "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
			"else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
			"inline", "int", "long", "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "private",
			"protected", "public", "register", "reinterpret_cast", "requires", "return", "short", "signed",
			"sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template", "this",
			"typename", "union", "unsigned", "void", "volatile"};
		return std::find(Keywords.begin(), Keywords.end(), Word) != Keywords.end();
	}

	bool IsReflectionMacro(std::string_view Word)
	{
		// The size must match the list: spare entries would be empty views, and an empty Word
		// would then count as a macro.
		static constexpr std::array<std::string_view, 14> Macros = {"UCLASS", "UINTERFACE", "UENUM", "USTRUCT",
			"UPROPERTY", "UFUNCTION", "UPARAM", "UMETA", "UDELEGATE", "GENERATED_BODY", "GENERATED_UCLASS_BODY",
			"GENERATED_USTRUCT_BODY", "GENERATED_UINTERFACE_BODY", "GENERATED_IINTERFACE_BODY"};
		return Word.starts_with("DECLARE_DYNAMIC_") || std::find(Macros.begin(), Macros.end(), Word) != Macros.end();
	}

	std::string ToLower(std::string_view Text)
	{
		std::string Lower(Text);
		for (char& C : Lower)
		{
			// Only ASCII letters change, whatever the locale; other bytes pass through.
			if (C >= 'A' && C <= 'Z')
			{
				C = static_cast<char>(C - 'A' + 'a');
			}
		}
		return Lower;
	}

	std::string UnquoteString(std::string_view Literal)
	{
		const size_t Open = Literal.find('"');
		const size_t Close = Literal.rfind('"');
		// Without two separate quotes there is nothing to strip, and the text comes back whole.
		if (Open == std::string_view::npos || Close <= Open)
		{
			return std::string(Literal);
		}
		std::string Text;
		for (size_t Index = Open + 1; Index < Close; ++Index)
		{
			// Drops the backslash and keeps the character after it, so a\"b between the quotes
			// becomes a"b.
			if (Literal[Index] == '\\' && Index + 1 < Close)
			{
				++Index;
			}
			Text += Literal[Index];
		}
		return Text;
	}
}
