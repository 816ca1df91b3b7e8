/*
 * Steps through one header's token list and turns mismatches into FHeaderToolError with the path
 * and a line. Brackets are paired once at construction, which lets SkipBalanced count depth alone
 * without comparing bracket kinds. Looking, matching and expecting share one index that only moves
 * forward, and Next is the one place that moves it.
 */
#include "TokenCursor.h"

#include "Diagnostics.h"
#include "TokenText.h"

namespace HeaderTool
{
	namespace
	{
		// Text other than ( or [ is taken as {, so only an opening bracket may be passed.
		char PartnerOf(const std::string& Open)
		{
			return Open == "(" ? ')' : Open == "[" ? ']' : '}';
		}

		void CheckBracketBalance(const std::string& Path, const std::vector<FToken>& Tokens)
		{
			std::vector<const FToken*> Open;
			for (const FToken& Token : Tokens)
			{
				if (IsOpeningBracket(Token))
				{
					Open.push_back(&Token);
				}
				else if (IsClosingBracket(Token))
				{
					// The innermost open bracket must be the partner: in "( [ )" the ) meets [ on
					// top of the stack, whose partner is ], and is reported.
					if (Open.empty() || PartnerOf(Open.back()->Text) != Token.Text[0])
					{
						throw FHeaderToolError(Path, Token.Line, "unbalanced '" + Token.Text + "'");
					}
					Open.pop_back();
				}
			}
			if (!Open.empty())
			{
				throw FHeaderToolError(Path, Open.back()->Line, "unbalanced '" + Open.back()->Text + "': it is never closed");
			}
		}
	}

	bool IsOpeningBracket(const FToken& Token)
	{
		return Token.Is("(") || Token.Is("[") || Token.Is("{");
	}

	bool IsClosingBracket(const FToken& Token)
	{
		return Token.Is(")") || Token.Is("]") || Token.Is("}");
	}

	std::string MisplacedMacroReason(const FToken& Macro)
	{
		const std::string& Name = Macro.Text;
		// GENERATED_BODY has to be caught here, before the GENERATED_ prefix test below would call
		// it unsupported.
		if (Name == "UPROPERTY" || Name == "UFUNCTION" || Name == "GENERATED_BODY")
		{
			return Name + " is only allowed directly inside a UCLASS or UINTERFACE class";
		}
		if (Name == "UMETA")
		{
			return "UMETA is only allowed on the values of a UENUM";
		}
		if (Name.starts_with("GENERATED_"))
		{
			return Name + " is not supported (use GENERATED_BODY)";
		}
		if (Name == "UPARAM" || Name == "UDELEGATE" || Name == "USTRUCT")
		{
			return Name + " is not supported";
		}
		return Name + " is only allowed at file scope, outside any namespace or class";
	}

	FTokenCursor::FTokenCursor(const std::string& InPath, const std::vector<FToken>& InTokens)
		: Path(InPath)
		, Tokens(InTokens)
	{
		CheckBracketBalance(Path, Tokens);
	}

	const FToken& FTokenCursor::Peek(size_t Ahead) const
	{
		const size_t Wanted = Index + Ahead;
		// The list must not be empty and must finish with the end token, which answers a look past
		// the end.
		return Wanted < Tokens.size() ? Tokens[Wanted] : Tokens.back();
	}

	const FToken& FTokenCursor::Next()
	{
		const FToken& Token = Peek();
		// The index stops on the last token, so further calls keep returning it.
		if (Index < Tokens.size() - 1)
		{
			++Index;
		}
		return Token;
	}

	bool FTokenCursor::Match(std::string_view Text)
	{
		if (Peek().Is(Text))
		{
			Next();
			return true;
		}
		return false;
	}

	const FToken& FTokenCursor::Expect(std::string_view Text, const std::string& Reason)
	{
		if (!Peek().Is(Text))
		{
			Fail(Peek(), Reason);
		}
		return Next();
	}

	const FToken& FTokenCursor::ExpectIdentifier(const std::string& Reason)
	{
		if (!Peek().IsIdentifier())
		{
			Fail(Peek(), Reason);
		}
		return Next();
	}

	std::span<const FToken> FTokenCursor::Slice(size_t Begin, size_t End) const
	{
		return std::span<const FToken>(Tokens).subspan(Begin, End - Begin);
	}

	void FTokenCursor::SkipBalanced(bool bRejectMacros)
	{
		int Depth = 0;
		// Takes a token before testing the depth, so the opening bracket is counted first.
		// "(a[1])" runs through depths 1, 1, 2, 2, 1, 0 and stops after the last ).
		do
		{
			const FToken& Token = Next();
			if (IsOpeningBracket(Token))
			{
				++Depth;
			}
			else if (IsClosingBracket(Token))
			{
				--Depth;
			}
			else if (bRejectMacros && Token.IsIdentifier() && IsReflectionMacro(Token.Text))
			{
				Fail(Token, MisplacedMacroReason(Token));
			}
		}
		while (Depth > 0 && !IsAtEnd());
	}

	void FTokenCursor::Fail(const FToken& At, const std::string& Reason) const
	{
		Fail(At.Line, Reason);
	}

	void FTokenCursor::Fail(int Line, const std::string& Reason) const
	{
		throw FHeaderToolError(Path, Line, Reason);
	}
}
