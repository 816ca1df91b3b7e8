#include "SpecifierList.h"

#include "TokenText.h"

namespace HeaderTool
{
	namespace
	{
		std::vector<FSpecifier> ParseItems(FTokenCursor& Cursor, const std::string& MacroName);

		FSpecifier ParseItem(FTokenCursor& Cursor, const std::string& MacroName)
		{
			const FToken& Key = Cursor.ExpectIdentifier("expected a specifier name in " + MacroName + "(...)");
			FSpecifier Specifier;
			Specifier.Key = Key.Text;
			Specifier.Line = Key.Line;
			if (!Cursor.Match("="))
			{
				return Specifier;
			}
			Specifier.bHasValue = true;
			if (Cursor.Peek().Is("("))
			{
				Specifier.bParenthesized = true;
				const size_t Open = Cursor.GetIndex();
				if (ToLower(Key.Text) == "meta")
				{
					Cursor.Next();
					Specifier.Meta = ParseItems(Cursor, MacroName);
				}
				else
				{
					Cursor.SkipBalanced(true);
				}
				Specifier.Value = JoinTokens(Cursor.Slice(Open + 1, Cursor.GetIndex() - 1));
				return Specifier;
			}
			if (Cursor.Peek().Kind == ETokenKind::String)
			{
				Specifier.Value = UnquoteString(Cursor.Next().Text);
				return Specifier;
			}
			// A bare value runs to the next ',' or ')' (e.g. ClampMin=-1, Category=Foo|Bar).
			const size_t Begin = Cursor.GetIndex();
			while (!Cursor.Peek().Is(",") && !Cursor.Peek().Is(")") && !Cursor.IsAtEnd())
			{
				if (IsOpeningBracket(Cursor.Peek()))
				{
					Cursor.SkipBalanced(true);
				}
				else
				{
					Cursor.Next();
				}
			}
			if (Cursor.GetIndex() == Begin)
			{
				Cursor.Fail(Cursor.Peek(), "expected a value after '" + Key.Text + "='");
			}
			Specifier.Value = JoinTokens(Cursor.Slice(Begin, Cursor.GetIndex()));
			return Specifier;
		}

		// The cursor is just past '('; consumes through the matching ')'.
		std::vector<FSpecifier> ParseItems(FTokenCursor& Cursor, const std::string& MacroName)
		{
			std::vector<FSpecifier> Items;
			if (Cursor.Match(")"))
			{
				return Items;
			}
			while (true)
			{
				Items.push_back(ParseItem(Cursor, MacroName));
				if (Cursor.Match(")"))
				{
					return Items;
				}
				Cursor.Expect(",", "expected ',' or ')' in " + MacroName + "(...)");
				if (Cursor.Peek().Is(")"))
				{
					Cursor.Fail(Cursor.Peek(), "expected a specifier after ',' in " + MacroName + "(...)");
				}
			}
		}
	}

	std::vector<FSpecifier> ParseSpecifierList(FTokenCursor& Cursor, const std::string& MacroName)
	{
		Cursor.Expect("(", "expected '(' after " + MacroName);
		return ParseItems(Cursor, MacroName);
	}
}
