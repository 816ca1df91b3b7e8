/*
 * Turns the tokens of a reflected class, or of the native side of an interface, into an FClass.
 * Both entry points read the class head, then give the same cursor and FClass to FClassBodyParser,
 * which collects the marked members up to the closing ';'. The cursor is shared and moves forward
 * through every helper, so each one must leave it on the first token it did not consume. Broken
 * rules are reported through Cursor.Fail at the token or line concerned.
 */
#include "ClassParser.h"

#include "MemberParser.h"
#include "SpecifierList.h"
#include "SpecifierRules.h"
#include "TokenText.h"

#include <algorithm>

namespace HeaderTool
{
	namespace
	{
		// The ':' is part of the test; the keyword alone is not a label.
		bool IsAccessLabel(const FTokenCursor& Cursor)
		{
			const FToken& Token = Cursor.Peek();
			return (Token.Is("public") || Token.Is("protected") || Token.Is("private")) && Cursor.Peek(1).Is(":");
		}

		// Anything but public or protected comes out as Private, so call it only on a token that
		// IsAccessLabel accepted.
		EAccess ToAccess(const FToken& Token)
		{
			return Token.Is("public") ? EAccess::Public : Token.Is("protected") ? EAccess::Protected : EAccess::Private;
		}

		// "Base", "Outer::Base" or "TBase<...>"; the cursor is on the first token of the name.
		std::string ParseBaseName(FTokenCursor& Cursor)
		{
			const size_t Begin = Cursor.GetIndex();
			// One round per part of a qualified name: Outer::TBase<int> takes Outer, matches '::',
			// then takes TBase with its arguments.
			do
			{
				Cursor.ExpectIdentifier("expected a base class name");
				if (Cursor.Peek().Is("<"))
				{
					// Depth of open angle brackets. For TBase<A<B>, C> it goes 1, 2, 1, 0, and the
					// loop ends just past the last '>'.
					int Angles = 0;
					do
					{
						const FToken& Token = Cursor.Peek();
						if (Token.IsEnd() || Token.Is("{") || Token.Is(";"))
						{
							Cursor.Fail(Token, "unterminated template argument list in a base class");
						}
						// A bracketed group is skipped whole, so a '>' inside parentheses, as in
						// (A > B), does not close the list.
						if (IsOpeningBracket(Token))
						{
							Cursor.SkipBalanced(true);
						}
						else
						{
							Angles += Token.Is("<") ? 1 : Token.Is(">") ? -1 : 0;
							Cursor.Next();
						}
					}
					while (Angles > 0);
				}
			}
			while (Cursor.Match("::"));
			return JoinTokens(Cursor.Slice(Begin, Cursor.GetIndex()));
		}

		// Commas inside template arguments are consumed by ParseBaseName, so a ',' met here
		// separates two bases. The result has at least one entry, and the first is the super
		// class.
		std::vector<std::string> ParseBaseList(FTokenCursor& Cursor, const std::string& ClassName)
		{
			std::vector<std::string> Bases;
			do
			{
				if (!Cursor.Peek().Is("public"))
				{
					Cursor.Fail(Cursor.Peek(), "every base of reflected class " + ClassName + " must be 'public'");
				}
				Cursor.Next();
				Bases.push_back(ParseBaseName(Cursor));
			}
			while (Cursor.Match(","));
			return Bases;
		}

		// Walks the top level of one class body and adds what it finds to Class. Access follows
		// the labels along the way, so each property or function is parsed with the access in
		// force where it stands. It borrows the cursor and the class, and an object serves for one
		// Run.
		class FClassBodyParser
		{
		public:
			FClassBodyParser(FTokenCursor& InCursor, FClass& InClass)
				: Cursor(InCursor)
				, Class(InClass)
			{
			}

			void Run()
			{
				Cursor.Expect("{", "expected '{' to open the body of class " + Class.Name);
				// Nested braces are skipped as a unit below, so the first '}' seen here closes the
				// class itself.
				while (!Cursor.Peek().Is("}"))
				{
					const FToken& Token = Cursor.Peek();
					if (IsAccessLabel(Cursor))
					{
						// Two steps: the keyword, then its ':'.
						Access = ToAccess(Cursor.Next());
						Cursor.Next();
					}
					else if (Token.Is("GENERATED_BODY"))
					{
						ParseGeneratedBody();
					}
					else if (Token.Is("UPROPERTY"))
					{
						AddProperty();
					}
					else if (Token.Is("UFUNCTION"))
					{
						AddFunction();
					}
					else if (Token.IsIdentifier() && IsReflectionMacro(Token.Text))
					{
						Cursor.Fail(Token, Token.Text + " is not allowed inside a class body");
					}
					else if (IsOpeningBracket(Token))
					{
						// Nested types, inline bodies and initializers: their labels and braces are not ours.
						Cursor.SkipBalanced(true);
					}
					else
					{
						// Members without a macro are passed over token by token and leave no
						// trace in the model.
						Cursor.Next();
					}
				}
				Cursor.Next();
				Cursor.Expect(";", "expected ';' after the body of class " + Class.Name);
				if (Class.GeneratedBodyLine == 0)
				{
					Cursor.Fail(Class.Line, "class " + Class.Name + " has no GENERATED_BODY()");
				}
			}

		private:
			void ParseGeneratedBody()
			{
				const FToken& Macro = Cursor.Next();
				if (Class.GeneratedBodyLine != 0)
				{
					Cursor.Fail(Macro, "GENERATED_BODY() appears twice in class " + Class.Name);
				}
				Cursor.Expect("(", "expected '()' after GENERATED_BODY");
				Cursor.Expect(")", "GENERATED_BODY takes no arguments");
				Class.GeneratedBodyLine = Macro.Line;
				// The generated macro ends in 'private:'.
				Access = EAccess::Private;
			}

			void AddProperty()
			{
				if (Class.Kind != EClassKind::Class)
				{
					Cursor.Fail(Cursor.Peek(), "interfaces cannot declare UPROPERTYs");
				}
				Class.Members.emplace_back(ParseProperty(Cursor, Access));
			}

			void AddFunction()
			{
				if (Class.Kind == EClassKind::Interface)
				{
					Cursor.Fail(Cursor.Peek(), "the UFUNCTIONs of " + Class.Name + " belong in " + Class.PairedName);
				}
				FFunction Function = ParseFunction(Cursor, Access);
				// The search runs before the function joins Members, or it would find itself. Only
				// names are compared, so a different parameter list does not help.
				const std::vector<const FFunction*> Existing = Class.Functions();
				if (std::any_of(Existing.begin(), Existing.end(),
						[&Function](const FFunction* Other) { return Other->Name == Function.Name; }))
				{
					Cursor.Fail(Function.Line,
						"UFUNCTION " + Function.Name + " is declared twice in " + Class.Name + " (overloads are not supported)");
				}
				if (Class.Kind == EClassKind::NativeInterface)
				{
					if (!Function.bNativeEvent)
					{
						Cursor.Fail(Function.Line, "interface functions must be BlueprintNativeEvent");
					}
					for (const FParameter& Parameter : Function.Parameters)
					{
						if (Parameter.Name == "O")
						{
							Cursor.Fail(Function.Line,
								"parameter name 'O' is taken by the generated Execute_" + Function.Name + " function");
						}
					}
				}
				// Applies to classes and native interfaces alike.
				if (Function.bNativeEvent && Function.bHasBody)
				{
					Cursor.Fail(Function.Line, "BlueprintNativeEvent " + Function.Name
						+ " must not have a body: define " + Function.Name + "_Implementation instead");
				}
				Class.Members.emplace_back(std::move(Function));
			}

			FTokenCursor& Cursor;
			FClass& Class;
			// A 'class' body starts out private.
			EAccess Access = EAccess::Private;
		};

		void SkipApiMacro(FTokenCursor& Cursor)
		{
			// The macro is skipped only if another identifier follows; otherwise it stays in place
			// and is read as the class name.
			if (IsApiMacro(Cursor.Peek()) && Cursor.Peek(1).IsIdentifier())
			{
				Cursor.Next();
			}
		}

		// Reflected names drop the one-letter prefix.
		void CheckPrefix(const FTokenCursor& Cursor, const FToken& Name, const std::string& Macro, std::string_view Prefixes)
		{
			// A lone prefix letter is refused as well, since dropping it would leave an empty
			// name.
			if (Name.Text.size() < 2 || Prefixes.find(Name.Text[0]) == std::string_view::npos)
			{
				std::string Wanted;
				for (char Prefix : Prefixes)
				{
					// Builds the list for the message: the prefixes "AU" read "A or U".
					Wanted += Wanted.empty() ? std::string(1, Prefix) : std::string(" or ") + Prefix;
				}
				Cursor.Fail(Name, Macro + " class names must start with " + Wanted + " ('" + Name.Text + "')");
			}
		}
	}

	FClass ParseReflectedClass(FTokenCursor& Cursor)
	{
		// Macro and Name are references that stay in use while the cursor moves on, so the cursor
		// must keep its tokens in place.
		const FToken& Macro = Cursor.Next();
		const bool bInterface = Macro.Is("UINTERFACE");
		FClass Class;
		Class.Kind = bInterface ? EClassKind::Interface : EClassKind::Class;
		Class.Line = Macro.Line;
		const std::vector<FSpecifier> Specifiers = ParseSpecifierList(Cursor, Macro.Text);
		const FClassSpecifiers Applied = bInterface ? ApplyInterfaceSpecifiers(Specifiers, Cursor.GetPath())
													: ApplyClassSpecifiers(Specifiers, Cursor.GetPath());
		Class.ClassFlags = Applied.Flags;
		Class.bHasConfigName = Applied.bHasConfigName;
		Class.ConfigName = Applied.ConfigName;

		Cursor.Expect("class", Macro.Text + " must be followed by a class definition");
		SkipApiMacro(Cursor);
		const FToken& Name = Cursor.ExpectIdentifier("expected a class name after 'class'");
		Class.Name = Name.Text;
		CheckPrefix(Cursor, Name, Macro.Text, bInterface ? "U" : "AU");
		if (bInterface)
		{
			Class.PairedName = WithPrefixLetter('I', Class.Name);
		}
		// Optional, and not recorded in the model.
		Cursor.Match("final");
		Cursor.Expect(":", Macro.Text + " class " + Class.Name + " must be defined with a base class");
		Class.Bases = ParseBaseList(Cursor, Class.Name);
		// ParseBaseList returns at least one base, so the index is valid.
		if (Class.Bases[0].find('<') != std::string::npos)
		{
			// It is written into a macro argument, where the commas of a template would split it.
			Cursor.Fail(Name, "the super class of " + Class.Name + " cannot be a template");
		}
		if (bInterface && (Class.Bases.size() != 1 || Class.Bases[0] != "UInterface"))
		{
			Cursor.Fail(Name, "UINTERFACE class " + Class.Name + " must derive from UInterface alone");
		}
		FClassBodyParser(Cursor, Class).Run();
		return Class;
	}

	// This side has no macro of its own, so no specifiers are read and the class flags keep their
	// defaults. The name of the U side comes from the caller and is stored as PairedName.
	FClass ParseNativeInterface(FTokenCursor& Cursor, const std::string& InterfaceName)
	{
		FClass Class;
		Class.Kind = EClassKind::NativeInterface;
		Class.Line = Cursor.Next().Line;
		SkipApiMacro(Cursor);
		Class.Name = Cursor.ExpectIdentifier("expected a class name after 'class'").Text;
		Class.PairedName = InterfaceName;
		// Caught here to give a clear reason; the body parser would only complain about a missing
		// '{'.
		if (Cursor.Peek().Is(":") || Cursor.Peek().Is("final"))
		{
			Cursor.Fail(Cursor.Peek(), "native interface class " + Class.Name + " must not have base classes");
		}
		FClassBodyParser(Cursor, Class).Run();
		return Class;
	}
}
