/*
 * Tests the tokenizer on three points: how text is split and what is dropped, which line and
 * spacing each token records, and which error is raised for unterminated input. Spelling and error
 * checks run from tables, so a new case needs just a new row. In spelling cases the tokens are
 * joined with '|', which makes the expected split readable as one string.
 */
#include "Diagnostics.h"
#include "Lexer.h"

#include <gtest/gtest.h>

using namespace HeaderTool;

namespace
{
	// Token texts joined by '|', without the end marker.
	std::string Spell(const std::string& Source)
	{
		std::string Text;
		for (const FToken& Token : Tokenize("/Lexer.h", Source))
		{
			if (!Token.IsEnd())
			{
				// The separator goes in front of each token but the first, so there is none at
				// either end.
				Text += (Text.empty() ? "" : "|") + Token.Text;
			}
		}
		return Text;
	}

	struct FSpellingCase
	{
		const char* Name;
		const char* Source;
		const char* Expected;
	};

	// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead
	// of the struct's raw bytes.
	void PrintTo(const FSpellingCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class LexerSpelling : public testing::TestWithParam<FSpellingCase>
	{
	};

	TEST_P(LexerSpelling, SplitsAndDropsAsExpected)
	{
		EXPECT_EQ(Spell(GetParam().Source), GetParam().Expected) << GetParam().Source;
	}

	// The lambda turns Name into part of the test name, so names must be unique and contain just
	// letters, digits and underscores.
	INSTANTIATE_TEST_SUITE_P(Lexer, LexerSpelling, testing::Values(
		// ">>" must stay two tokens so nested template arguments close one at a time.
		FSpellingCase{"NestedTemplateClose", "TArray<TObjectPtr<UMesh>>", "TArray|<|TObjectPtr|<|UMesh|>|>"},
		FSpellingCase{"ScopeAndArrow", "A::B->C", "A|::|B|->|C"},
		FSpellingCase{"CommentsDropped", "a /* { */ b // }\nc", "a|b|c"},
		FSpellingCase{"LiteralsKeepBraces", "\"{\" '}' \"\\\"}\"", "\"{\"|'}'|\"\\\"}\""},
		FSpellingCase{"RawStringKeepsQuotes", "R\"x(a)\" } \")x\" after", "R\"x(a)\" } \")x\"|after"},
		FSpellingCase{"PrefixesAndSuffixes", "u8\"a\" L'b' u\"c\"sv", "u8\"a\"|L'b'|u\"c\"sv"},
		FSpellingCase{"Numbers", "1'000 0x1Fu 1.5e+3f .5", "1'000|0x1Fu|1.5e+3f|.5"},
		FSpellingCase{"DirectiveWithContinuation", "#define X { \\\n  } \"\nY", "Y"},
		FSpellingCase{"DirectiveWithApostrophe", "#error don't stop\nZ", "Z"},
		FSpellingCase{"DirectiveWithBlockComment", "#if 1 /* spans\n lines */ more\nW", "W"},
		FSpellingCase{"DirectiveAfterComment", "  /* c */ # pragma once\nV", "V"},
		// A '#' inside a line is not a directive.
		FSpellingCase{"HashInsideLine", "a # b", "a|#|b"},
		FSpellingCase{"ByteOrderMark", "\xEF\xBB\xBF#pragma once\nU", "U"},
		FSpellingCase{"LineCommentContinuation", "// comment \\\n still comment\nT", "T"}),
		[](const testing::TestParamInfo<FSpellingCase>& Info) { return std::string(Info.param.Name); });

	TEST(Lexer, LinesCountEveryPhysicalLine)
	{
		const std::string Source =
			"a\n"
			"/* one\n"
			"   two */ b\n"
			"#define M \\\n"
			"   continued\n"
			"R\"(x\n"
			"y)\" c\n"
			"d \\\n"
			"e\r\n"
			"f";
		const std::vector<FToken> Tokens = Tokenize("/Lexer.h", Source);
		std::vector<std::pair<std::string, int>> Lines;
		for (const FToken& Token : Tokens)
		{
			if (!Token.IsEnd())
			{
				Lines.emplace_back(Token.Text, Token.Line);
			}
		}
		const std::vector<std::pair<std::string, int>> Expected = {
			{"a", 1}, {"b", 3}, {"R\"(x\ny)\"", 6}, {"c", 7}, {"d", 8}, {"e", 9}, {"f", 10}};
		EXPECT_EQ(Lines, Expected);
	}

	TEST(Lexer, RecordsWhetherSpaceCameBefore)
	{
		const std::vector<FToken> Tokens = Tokenize("/Lexer.h", "const FVector& V/**/X");
		// Five tokens plus the end marker. The check is fatal because the lines below index into
		// the list.
		ASSERT_EQ(Tokens.size(), 6u);
		EXPECT_FALSE(Tokens[2].bSpaceBefore);
		EXPECT_TRUE(Tokens[3].bSpaceBefore);
		// V and X are separated by a comment alone, which counts as space.
		EXPECT_TRUE(Tokens[4].bSpaceBefore);
	}

	struct FLexErrorCase
	{
		const char* Name;
		const char* Source;
		// The line where the unterminated construct begins, not where the input ends.
		int Line;
		const char* Reason;
	};

	void PrintTo(const FLexErrorCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class LexerErrors : public testing::TestWithParam<FLexErrorCase>
	{
	};

	TEST_P(LexerErrors, ReportTheStartLine)
	{
		try
		{
			Tokenize("/Lexer.h", GetParam().Source);
			// Reached when nothing was thrown; without it, a case that wrongly succeeds would pass
			// unnoticed.
			FAIL() << "no error for " << GetParam().Source;
		}
		catch (const FHeaderToolError& Error)
		{
			EXPECT_EQ(Error.GetFile(), "/Lexer.h");
			EXPECT_EQ(Error.GetLine(), GetParam().Line);
			EXPECT_EQ(Error.GetReason(), GetParam().Reason);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Lexer, LexerErrors, testing::Values(
		FLexErrorCase{"BlockComment", "a\n/* open\n\n", 2, "unterminated comment"},
		FLexErrorCase{"CommentInDirective", "#define X /* open\n", 1, "unterminated comment"},
		FLexErrorCase{"String", "a\nb \"open\nc\"", 2, "unterminated string literal"},
		FLexErrorCase{"Char", "'x", 1, "unterminated character literal"},
		FLexErrorCase{"RawString", "\n\nR\"d(never closed)\"", 3, "unterminated raw string literal"}),
		[](const testing::TestParamInfo<FLexErrorCase>& Info) { return std::string(Info.param.Name); });
}
