/*
 * Turns one header's text into an FHeader by walking its tokens once, from front to back. Run
 * looks at the token under the cursor and hands annotated classes, enums and delegates to the
 * method that consumes them; other code is stepped over, whole bracketed blocks at a time. A
 * UINTERFACE leaves an entry in PendingInterfaces that its native class must clear later in the
 * walk. Errors go through Cursor.Fail, and the code after such calls relies on it not returning.
 */
#include "HeaderParser.h"

#include "ClassParser.h"
#include "MemberParser.h"
#include "SpecifierList.h"
#include "SpecifierRules.h"
#include "TokenCursor.h"
#include "TokenText.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace HeaderTool
{
	namespace
	{
		class FHeaderParser
		{
		public:
			FHeaderParser(FTokenCursor& InCursor, FHeader& InHeader)
				: Cursor(InCursor)
				, Header(InHeader)
			{
			}

			void Run()
			{
				while (!Cursor.IsAtEnd())
				{
					const FToken& Token = Cursor.Peek();
					if (Token.Is("UCLASS") || Token.Is("UINTERFACE"))
					{
						AddClass();
					}
					else if (Token.Is("UENUM"))
					{
						ParseEnum();
					}
					else if (Token.IsIdentifier() && Token.Text.starts_with("DECLARE_DYNAMIC_"))
					{
						ParseDelegate();
					}
					else if (Token.IsIdentifier() && IsReflectionMacro(Token.Text))
					{
						// Stepping over such a macro would drop the annotated declaration without
						// a word.
						Cursor.Fail(Token, MisplacedMacroReason(Token));
					}
					else if (Token.Is("enum") && (Cursor.Peek(1).Is("class") || Cursor.Peek(1).Is("struct")))
					{
						// Keeps "enum class IFoo" from passing for a native interface.
						Cursor.Next();
						Cursor.Next();
					}
					else if (Token.Is("class") && IsPendingNativeInterface())
					{
						AddNativeInterface();
					}
					else if (IsOpeningBracket(Token))
					{
						// Namespaces, unannotated classes, function bodies, initializers.
						Cursor.SkipBalanced(true);
					}
					else
					{
						Cursor.Next();
					}
				}
				// Whatever is left here had no native class definition after its UINTERFACE. A
				// forward declaration or a definition placed before the macro does not clear the
				// entry.
				for (const auto& [NativeName, Interface] : PendingInterfaces)
				{
					Cursor.Fail(Interface.second,
						"UINTERFACE " + Interface.first + " needs its native class " + NativeName + " later in the same header");
				}
			}

		private:
			void AddClass()
			{
				const FToken& Macro = Cursor.Peek();
				if (const FClass* Existing = Header.FindReflectedClass())
				{
					Cursor.Fail(Macro, "one reflected class per header (" + Existing->Name + " is declared at line "
						+ std::to_string(Existing->Line) + ")");
				}
				FClass Class = ParseReflectedClass(Cursor);
				if (Class.Kind == EClassKind::Interface)
				{
					// Recorded before Class is moved from below. A UINTERFACE UFoo is stored under
					// IFoo, the name the later "class" token is checked against.
					PendingInterfaces[Class.PairedName] = {Class.Name, Class.Line};
				}
				Header.Classes.push_back(std::move(Class));
			}

			// "class [API] IName {" for an IName whose UINTERFACE came earlier; forward declarations do not count.
			bool IsPendingNativeInterface() const
			{
				// In "class GAME_API IFoo {" the name is at 2 and the brace at 3; without the API
				// macro they are at 1 and 2. Only peeks, so the cursor stays on "class" whatever
				// the answer.
				const size_t NameAt = IsApiMacro(Cursor.Peek(1)) ? 2 : 1;
				const FToken& Name = Cursor.Peek(NameAt);
				const FToken& After = Cursor.Peek(NameAt + 1);
				return Name.IsIdentifier() && PendingInterfaces.contains(Name.Text)
					&& (After.Is("{") || After.Is(":") || After.Is("final"));
			}

			void AddNativeInterface()
			{
				const size_t NameAt = IsApiMacro(Cursor.Peek(1)) ? 2 : 1;
				// Run calls this only after IsPendingNativeInterface found the same name, so the
				// lookup cannot miss.
				const auto Pending = PendingInterfaces.find(Cursor.Peek(NameAt).Text);
				// Copied, because erasing the entry destroys the stored string. Erasing it also
				// means a second definition of the same class is no longer matched.
				const std::string InterfaceName = Pending->second.first;
				PendingInterfaces.erase(Pending);
				Header.Classes.push_back(ParseNativeInterface(Cursor, InterfaceName));
			}

			void ParseEnum()
			{
				const FToken& Macro = Cursor.Next();
				CheckEnumSpecifiers(ParseSpecifierList(Cursor, Macro.Text), Cursor.GetPath());
				// Every Expect below shares this text, so a plain "enum EName" or another
				// underlying type gets the same explanation.
				const std::string Shape = "UENUM must be followed by 'enum class EName : uint8 { ... };'";
				FEnum Enum;
				Enum.Line = Macro.Line;
				Cursor.Expect("enum", Shape);
				Cursor.Expect("class", Shape);
				Enum.Name = Cursor.ExpectIdentifier(Shape).Text;
				Cursor.Expect(":", Shape);
				Cursor.Expect("uint8", Shape);
				Cursor.Expect("{", Shape);
				// Testing for the brace at the top accepts both an empty enum and a trailing
				// comma, as in "{ A = 1, B, }".
				while (!Cursor.Match("}"))
				{
					const FToken& Value = Cursor.ExpectIdentifier("expected an enumerator name in UENUM " + Enum.Name);
					// Keywords and macros are identifiers to the lexer, so ExpectIdentifier alone
					// lets them through.
					if (IsReflectionMacro(Value.Text) || IsCppKeyword(Value.Text))
					{
						Cursor.Fail(Value, "expected an enumerator name in UENUM " + Enum.Name + ", found " + Value.Text);
					}
					Enum.Enumerators.push_back(Value.Text);
					if (Cursor.Match("="))
					{
						SkipEnumeratorValue(Value);
					}
					if (Cursor.Peek().Is("UMETA"))
					{
						Cursor.Next();
						ParseSpecifierList(Cursor, "UMETA");
					}
					// The brace is only peeked at here, since the loop condition has to consume
					// it.
					if (!Cursor.Match(",") && !Cursor.Peek().Is("}"))
					{
						Cursor.Fail(Cursor.Peek(), "expected ',' or '}' after enumerator " + Value.Text);
					}
				}
				Cursor.Expect(";", "expected ';' after UENUM " + Enum.Name);
				Header.Enums.push_back(std::move(Enum));
			}

			// The generated code names each value as E::Value, so the expression itself is not needed.
			void SkipEnumeratorValue(const FToken& Value)
			{
				const size_t Begin = Cursor.GetIndex();
				// Stops in front of the ',', '}' or UMETA, which ParseEnum handles. Brackets are
				// skipped whole, so for "A = Max(1, 2), B" the comma between 1 and 2 does not end
				// the value.
				while (!Cursor.Peek().Is(",") && !Cursor.Peek().Is("}") && !Cursor.Peek().Is("UMETA"))
				{
					const FToken& Token = Cursor.Peek();
					if (Token.IsIdentifier() && IsReflectionMacro(Token.Text))
					{
						Cursor.Fail(Token, MisplacedMacroReason(Token));
					}
					if (IsOpeningBracket(Token))
					{
						Cursor.SkipBalanced(true);
					}
					else
					{
						Cursor.Next();
					}
				}
				// An unmoved cursor means nothing stood between '=' and the stop token, as in "A =
				// ,".
				if (Cursor.GetIndex() == Begin)
				{
					Cursor.Fail(Cursor.Peek(), "expected a value after '" + Value.Text + " ='");
				}
			}

			void ParseDelegate()
			{
				// Maps each supported macro to its parameter count. The name must match exactly,
				// so other macros starting with DECLARE_DYNAMIC_ end in the error below.
				static constexpr std::array<std::pair<std::string_view, size_t>, 5> Forms = {{
					{"DECLARE_DYNAMIC_MULTICAST_DELEGATE", 0},
					{"DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam", 1},
					{"DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams", 2},
					{"DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams", 3},
					{"DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams", 4},
				}};
				const FToken& Macro = Cursor.Next();
				const auto Form = std::find_if(Forms.begin(), Forms.end(),
					[&Macro](const auto& Entry) { return Entry.first == Macro.Text; });
				if (Form == Forms.end())
				{
					Cursor.Fail(Macro, Macro.Text + " is not supported");
				}

				const std::vector<std::span<const FToken>> Arguments = ReadMacroArguments(Macro);
				// One argument for the delegate name, then a type and a name per parameter:
				// TwoParams needs 1 + 2 * 2 = 5.
				const size_t Expected = 1 + 2 * Form->second;
				if (Arguments.size() != Expected)
				{
					Cursor.Fail(Macro, Macro.Text + " expects " + std::to_string(Expected) + " arguments, got "
						+ std::to_string(Arguments.size()));
				}
				FDelegate Delegate;
				Delegate.Line = Macro.Line;
				// The size tests come first because they guard the indexing after them. At least
				// one character must follow the F, since DelegateSignatureName cuts the F off.
				if (Arguments[0].size() != 1 || !Arguments[0][0].IsIdentifier() || Arguments[0][0].Text.size() < 2
					|| Arguments[0][0].Text[0] != 'F')
				{
					Cursor.Fail(Macro, "the delegate type name must be one identifier starting with F");
				}
				Delegate.Name = Arguments[0][0].Text;
				// Types sit at odd indexes with their names right after. For the error text, index
				// 1 gives parameter 1 and index 3 gives 3 / 2 + 1 = 2.
				for (size_t Index = 1; Index < Arguments.size(); Index += 2)
				{
					const std::span<const FToken> Type = Arguments[Index];
					const std::span<const FToken> Name = Arguments[Index + 1];
					if (Type.empty() || Name.size() != 1 || !Name[0].IsIdentifier() || IsCppKeyword(Name[0].Text))
					{
						Cursor.Fail(Macro, "delegate " + Delegate.Name + " parameter " + std::to_string(Index / 2 + 1)
							+ " needs a type and a name");
					}
					Delegate.ParameterTypes.push_back(JoinTokens(Type));
					Delegate.ParameterNames.push_back(Name[0].Text);
				}
				// The semicolon is optional after the macro, so its absence is no error.
				Cursor.Match(";");
				Header.Delegates.push_back(std::move(Delegate));
			}

			// Splits at commas outside parentheses, as the preprocessor does, so a type holding a
			// comma (TMap<A, B>) shows up as an argument count mismatch.
			std::vector<std::span<const FToken>> ReadMacroArguments(const FToken& Macro)
			{
				Cursor.Expect("(", "expected '(' after " + Macro.Text);
				std::vector<std::span<const FToken>> Arguments;
				size_t Begin = Cursor.GetIndex();
				while (true)
				{
					const FToken& Token = Cursor.Peek();
					if (Token.Is(",") || Token.Is(")"))
					{
						// Also runs for "()", which yields one empty argument, so the result has
						// at least one entry and Arguments[0] exists for the caller.
						Arguments.push_back(Cursor.Slice(Begin, Cursor.GetIndex()));
						Cursor.Next();
						if (Token.Is(")"))
						{
							return Arguments;
						}
						// Set after the comma has been consumed, so the next slice starts behind
						// it.
						Begin = Cursor.GetIndex();
					}
					else if (IsOpeningBracket(Token))
					{
						Cursor.SkipBalanced(true);
					}
					else if (Token.IsIdentifier() && IsReflectionMacro(Token.Text))
					{
						Cursor.Fail(Token, MisplacedMacroReason(Token));
					}
					else
					{
						Cursor.Next();
					}
				}
			}

			FTokenCursor& Cursor;
			FHeader& Header;
			// Native class name -> (UINTERFACE name, its line), until the native class is found.
			std::map<std::string, std::pair<std::string, int>> PendingInterfaces;
		};
	}

	FHeader ParseHeader(const std::string& Path, std::string_view Source)
	{
		// The cursor and the argument spans refer to this local list, which is gone on return.
		// Whatever goes into Header must therefore be copied out of the tokens.
		const std::vector<FToken> Tokens = Tokenize(Path, Source);
		FTokenCursor Cursor(Path, Tokens);
		FHeader Header;
		Header.Path = Path;
		FHeaderParser(Cursor, Header).Run();
		return Header;
	}
}
