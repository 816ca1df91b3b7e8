/*
 * Parses the one declaration that follows a UPROPERTY or UFUNCTION. ParseProperty and
 * ParseFunction share a path: read the macro's specifiers, let SeekDeclarationEnd move the cursor
 * to the end of the declaration, then analyse the tokens in between as a slice. The Read functions
 * never move the cursor, and they count on the slice having balanced brackets, which the seek
 * guarantees. FNesting tells separators of the declaration itself from those inside brackets or
 * template arguments.
 */
#include "MemberParser.h"

#include "SpecifierRules.h"
#include "TokenText.h"

#include <initializer_list>
#include <span>

namespace HeaderTool
{
	namespace
	{
		using FTokens = std::span<const FToken>;

		// The largest size_t, which no index into a token list can equal.
		constexpr size_t NotFound = static_cast<size_t>(-1);

		// Tracks (), [], {} and, outside of those, template angle brackets. Angles are a guess in
		// expressions (a < b), which declarations and default values do not need.
		struct FNesting
		{
			int Brackets = 0;
			int Angles = 0;

			bool IsTop() const { return Brackets == 0 && Angles == 0; }

			// For "TMap<int32, TArray<bool>>" Angles goes 1, 2, 1, 0, since the lexer delivers
			// ">>" as two tokens. The comma is met at 1 and so is not top-level.
			void Step(const FToken& Token)
			{
				if (IsOpeningBracket(Token))
				{
					++Brackets;
				}
				else if (IsClosingBracket(Token))
				{
					--Brackets;
				}
				else if (Brackets == 0 && Token.Is("<"))
				{
					++Angles;
				}
				else if (Brackets == 0 && Token.Is(">") && Angles > 0)
				{
					// The Angles > 0 condition above keeps a stray '>' from driving the count
					// negative, after which IsTop would stay false.
					--Angles;
				}
			}
		};

		// Index of the first top-level token matching one of Texts, or NotFound.
		size_t FindTopLevel(FTokens Tokens, std::initializer_list<std::string_view> Texts)
		{
			FNesting Nesting;
			for (size_t Index = 0; Index < Tokens.size(); ++Index)
			{
				// Tested before Step, so an opening bracket can itself be searched for, such as
				// the '(' of a parameter list.
				if (Nesting.IsTop())
				{
					for (std::string_view Text : Texts)
					{
						if (Tokens[Index].Is(Text))
						{
							return Index;
						}
					}
				}
				Nesting.Step(Tokens[Index]);
			}
			return NotFound;
		}

		// Moves the cursor to the ';' (or, for a function, the '{' of its body) that ends the declaration.
		void SeekDeclarationEnd(FTokenCursor& Cursor, const FToken& Macro)
		{
			const bool bProperty = Macro.Is("UPROPERTY");
			const std::string What = bProperty ? "a variable declaration" : "a function declaration";
			FNesting Nesting;
			bool bInitializer = false;
			while (true)
			{
				const FToken& Token = Cursor.Peek();
				// Looks at Brackets only, not IsTop: a '<' used as a comparison in an initializer
				// leaves Angles open and would hide the ';'.
				if (Nesting.Brackets == 0 && (Token.Is(";") || (!bProperty && Token.Is("{"))))
				{
					return;
				}
				// A closing bracket at depth 0 belongs to the enclosing scope, so the declaration
				// ran out without its ';'.
				if (Token.IsEnd() || (Nesting.Brackets == 0 && IsClosingBracket(Token)))
				{
					Cursor.Fail(Macro, Macro.Text + " must be followed by " + What + " ending in ';'");
				}
				if (Token.Is("UPARAM"))
				{
					Cursor.Fail(Token, "UPARAM is not supported");
				}
				// Typically the next annotated member, reached because this declaration lacks its
				// ';'.
				if (Token.IsIdentifier() && IsReflectionMacro(Token.Text))
				{
					Cursor.Fail(Token, Macro.Text + " must be followed by " + What + ", found " + Token.Text);
				}
				// Parentheses within template arguments, as in TFunction<void(int32)>, are not
				// top-level and pass; so do calls after '='.
				if (bProperty && Nesting.IsTop())
				{
					// Stopping here keeps an inline function body from being read as part of the declaration.
					bInitializer = bInitializer || Token.Is("=") || Token.Is("{");
					if (!bInitializer && Token.Is("("))
					{
						Cursor.Fail(Token, "UPROPERTY must be followed by a variable declaration, not a function");
					}
				}
				Nesting.Step(Token);
				Cursor.Next();
			}
		}

		bool IsName(const FToken& Token)
		{
			return Token.IsIdentifier() && !IsCppKeyword(Token.Text);
		}

		// The matching ')' of the '(' at Open.
		size_t FindClose(FTokens Tokens, size_t Open)
		{
			int Depth = 0;
			for (size_t Index = Open; Index < Tokens.size(); ++Index)
			{
				// All bracket kinds share one depth. Open must be an opening bracket, otherwise
				// the depth is 0 at once and Open itself is returned.
				Depth += IsOpeningBracket(Tokens[Index]) ? 1 : IsClosingBracket(Tokens[Index]) ? -1 : 0;
				if (Depth == 0)
				{
					return Index;
				}
			}
			return NotFound;
		}

		std::vector<FParameter> ParseParameters(const FTokenCursor& Cursor, FTokens List, const FToken& Open,
			const std::string& FunctionName)
		{
			std::vector<FParameter> Parameters;
			// "()" and "(void)" both mean no parameters.
			if (List.empty() || (List.size() == 1 && List[0].Is("void")))
			{
				return Parameters;
			}
			while (true)
			{
				const size_t Comma = FindTopLevel(List, {","});
				// For "int32 A = 3, bool bB" the first Part is "int32 A = 3" and Declaration is
				// "int32 A"; the default value is dropped.
				const FTokens Part = List.subspan(0, Comma == NotFound ? List.size() : Comma);
				const size_t Default = FindTopLevel(Part, {"="});
				const FTokens Declaration = Part.subspan(0, Default == NotFound ? Part.size() : Default);
				// Two tokens are the minimum for a type and a name. Checking the last one also
				// rejects unnamed parameters such as "const int", which end in a keyword.
				if (Declaration.size() < 2 || !IsName(Declaration.back()))
				{
					// An empty part has no token of its own, so the error points to the comma
					// after it, or to the '(' when no comma follows.
					const FToken& At = Part.empty() ? (Comma == NotFound ? Open : List[Comma]) : Part.front();
					Cursor.Fail(At, "each parameter of UFUNCTION " + FunctionName + " needs a type and a name");
				}
				Parameters.push_back(FParameter{JoinTokens(Declaration), Declaration.back().Text});
				if (Comma == NotFound)
				{
					return Parameters;
				}
				List = List.subspan(Comma + 1);
			}
		}

		void ReadFunctionDeclaration(const FTokenCursor& Cursor, const FToken& Macro, FTokens Declaration,
			FFunction& Function)
		{
			size_t Index = 0;
			// Strips leading specifiers so that they stay out of the return type. "static" is let
			// through here and rejected further down, by a scan that also finds it inside the
			// return type.
			for (; Index < Declaration.size(); ++Index)
			{
				const FToken& Token = Declaration[Index];
				if (Token.Is("virtual"))
				{
					Function.bVirtual = true;
				}
				else if (Token.Is("template"))
				{
					Cursor.Fail(Token, "template functions cannot be UFUNCTIONs");
				}
				else if (Token.Is("friend") || Token.Is("explicit") || Token.Is("constexpr") || Token.Is("consteval"))
				{
					Cursor.Fail(Token, "'" + Token.Text + "' is not allowed on a UFUNCTION");
				}
				else if (!Token.Is("inline") && !Token.Is("FORCEINLINE") && !Token.Is("static") && !IsApiMacro(Token))
				{
					break;
				}
			}
			const size_t ReturnBegin = Index;
			const size_t Open = FindTopLevel(Declaration.subspan(ReturnBegin), {"("});
			if (Open == NotFound)
			{
				Cursor.Fail(Macro, "UFUNCTION must be followed by a function declaration");
			}
			// Open counts from ReturnBegin. In "virtual void Foo(int32 A)" ReturnBegin is 1 and
			// Open is 2, so the name is at 1 + 2 - 1 = 2.
			const size_t NameIndex = ReturnBegin + Open - 1;
			// Open == 0 must be tested first: no token precedes the '(' then, and NameIndex may
			// have wrapped around.
			if (Open == 0 || !IsName(Declaration[NameIndex]))
			{
				Cursor.Fail(Declaration[ReturnBegin + Open], "UFUNCTION must be followed by a plain function declaration");
			}
			const FToken& Name = Declaration[NameIndex];
			Function.Name = Name.Text;
			for (const FToken& Token : Declaration.subspan(0, NameIndex))
			{
				if (Token.Is("static"))
				{
					Cursor.Fail(Token, "static functions are not supported");
				}
			}
			// Nothing between the specifiers and the name means no return type. This also ensures
			// that the token before the name, read next, exists.
			if (NameIndex == ReturnBegin)
			{
				Cursor.Fail(Name, "UFUNCTION " + Name.Text + " must declare a return type (constructors are not supported)");
			}
			const FToken& BeforeName = Declaration[NameIndex - 1];
			if (BeforeName.Is("~") || BeforeName.Is("::") || BeforeName.Is("operator"))
			{
				Cursor.Fail(Name, "UFUNCTION must be followed by a plain function declaration");
			}
			Function.ReturnType = JoinTokens(Declaration.subspan(ReturnBegin, NameIndex - ReturnBegin));

			// Cannot be NotFound, because the seek only stops where every bracket is closed. With
			// the name at 2 and the ')' at 6, the list takes 6 - 2 - 2 = 2 tokens from index 4.
			const size_t Close = FindClose(Declaration, NameIndex + 1);
			Function.Parameters = ParseParameters(Cursor, Declaration.subspan(NameIndex + 2, Close - NameIndex - 2),
				Declaration[NameIndex + 1], Function.Name);

			for (const FToken& Token : Declaration.subspan(Close + 1))
			{
				if (Token.Is("const"))
				{
					Function.bConst = true;
				}
				else if (Token.Is("override"))
				{
					// An override is virtual even without the keyword, and ParseFunction must not
					// mark it Final.
					Function.bVirtual = true;
				}
				else if (!Token.Is("final"))
				{
					// Anything else is refused, including "noexcept" and the "= 0" of a pure
					// virtual function.
					Cursor.Fail(Token,
						"unexpected '" + Token.Text + "' after the parameter list of UFUNCTION " + Function.Name);
				}
			}
		}

		FFlags AccessFlag(EAccess Access)
		{
			switch (Access)
			{
			case EAccess::Public:
				return FunctionFlag::Public;
			case EAccess::Protected:
				return FunctionFlag::Protected;
			case EAccess::Private:
				break;
			}
			return FunctionFlag::Private;
		}

		void ReadVariableDeclaration(const FTokenCursor& Cursor, const FToken& Macro, FTokens Declaration,
			FProperty& Property)
		{
			FNesting Nesting;
			// Ends up as the index where the initializer starts, or stays at the size when there
			// is none.
			size_t Split = Declaration.size();
			for (size_t Index = 0; Index < Declaration.size(); ++Index)
			{
				const FToken& Token = Declaration[Index];
				if (Token.Is("static"))
				{
					Cursor.Fail(Token, "static variables cannot be UPROPERTYs");
				}
				if (Nesting.IsTop())
				{
					if (Token.Is("=") || Token.Is("{"))
					{
						Split = Index;
						break;
					}
					if (Token.Is(","))
					{
						Cursor.Fail(Token, "UPROPERTY must declare a single variable");
					}
					// "::" is a token of its own, so qualified type names do not trigger this.
					if (Token.Is(":"))
					{
						Cursor.Fail(Token, "bitfields cannot be UPROPERTYs");
					}
					if (Token.Is("["))
					{
						Cursor.Fail(Token, "C arrays cannot be UPROPERTYs");
					}
				}
				Nesting.Step(Token);
			}
			// For "float Speed = 600.f" Split is 2, the name is at 1 and the type is what comes
			// before it. A smaller Split leaves no room for both.
			if (Split < 2 || !IsName(Declaration[Split - 1]))
			{
				Cursor.Fail(Split < Declaration.size() ? Declaration[Split] : Macro,
					"UPROPERTY must be followed by a declaration 'Type Name;'");
			}
			const FTokens Initializer = Declaration.subspan(Split);
			if (Initializer.size() == 1 && Initializer[0].Is("="))
			{
				Cursor.Fail(Initializer[0], "expected a value after '='");
			}
			size_t Extra = NotFound;
			if (!Initializer.empty())
			{
				// Finds where a second variable would start: right after the closing brace in
				// "A{1}, B", or at the top-level comma in "A = 1, B = 2". An index equal to the
				// size means the brace ended the declaration.
				Extra = Initializer[0].Is("{") ? FindClose(Initializer, 0) + 1 : FindTopLevel(Initializer, {","});
			}
			if (Extra != NotFound && Extra < Initializer.size())
			{
				Cursor.Fail(Initializer[Extra], "UPROPERTY must declare a single variable");
			}
			Property.Name = Declaration[Split - 1].Text;
			Property.Type = JoinTokens(Declaration.subspan(0, Split - 1));
		}
	}

	bool IsApiMacro(const FToken& Token)
	{
		// The length test demands at least one character before "_API".
		return Token.IsIdentifier() && Token.Text.size() > 4 && Token.Text.ends_with("_API");
	}

	// The cursor must be on the UPROPERTY macro and ends up behind the ';'. Specifiers are
	// consumed first, so the slice holds the bare declaration.
	FProperty ParseProperty(FTokenCursor& Cursor, EAccess Access)
	{
		const FToken& Macro = Cursor.Next();
		FProperty Property;
		Property.Line = Macro.Line;
		Property.Access = Access;
		Property.Flags = ApplyPropertySpecifiers(ParseSpecifierList(Cursor, Macro.Text), Cursor.GetPath());
		const size_t Begin = Cursor.GetIndex();
		SeekDeclarationEnd(Cursor, Macro);
		ReadVariableDeclaration(Cursor, Macro, Cursor.Slice(Begin, Cursor.GetIndex()), Property);
		Cursor.Next();
		return Property;
	}

	// Expects the cursor on the UFUNCTION macro and leaves it behind the ';' or the inline body.
	// Flags are put together last, as Final depends on both the specifiers and the parsed
	// declaration.
	FFunction ParseFunction(FTokenCursor& Cursor, EAccess Access)
	{
		const FToken& Macro = Cursor.Next();
		FFunction Function;
		Function.Line = Macro.Line;
		Function.Access = Access;
		const FFunctionSpecifiers Specifiers =
			ApplyFunctionSpecifiers(ParseSpecifierList(Cursor, Macro.Text), Cursor.GetPath());
		const size_t Begin = Cursor.GetIndex();
		SeekDeclarationEnd(Cursor, Macro);
		ReadFunctionDeclaration(Cursor, Macro, Cursor.Slice(Begin, Cursor.GetIndex()), Function);
		// The seek leaves the cursor on either '{' or ';', so one look tells whether there is a
		// body.
		Function.bHasBody = Cursor.Peek().Is("{");
		if (Function.bHasBody)
		{
			Cursor.SkipBalanced(true);
		}
		else
		{
			Cursor.Next();
		}

		Function.bNativeEvent = Specifiers.bNativeEvent;
		Function.Flags = Specifiers.Flags | FunctionFlag::Native | AccessFlag(Access);
		// Functions that are virtual or native events may have their behaviour replaced, so just
		// the remaining ones are Final.
		if (!Function.bVirtual && !Function.bNativeEvent)
		{
			Function.Flags |= FunctionFlag::Final;
		}
		return Function;
	}
}
