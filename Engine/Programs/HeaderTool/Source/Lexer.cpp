/*
 * Cuts header text into tokens in a single pass, with Pos and Line moving forward together. Run
 * decides by the current character whether to skip something or lex a token, and each Skip or Lex
 * method leaves Pos on the first character it did not take. Any method that passes a line end must
 * count it in Line, or all later tokens report wrong lines. bSpace and bAtLineStart describe what
 * came before the next token, and Push resets them. Unterminated comments and literals throw.
 */
#include "Lexer.h"

#include "Diagnostics.h"


namespace HeaderTool
{
	namespace
	{
		bool IsDigit(char C)
		{
			return C >= '0' && C <= '9';
		}

		// Bytes above 0x7F are UTF-8 pieces, which C++ allows in identifiers.
		bool IsIdentifierStart(char C)
		{
			return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_' || static_cast<unsigned char>(C) >= 0x80;
		}

		bool IsIdentifierChar(char C)
		{
			return IsIdentifierStart(C) || IsDigit(C);
		}

		// '\n' is left out because it has to be seen separately to count lines.
		bool IsBlank(char C)
		{
			return C == ' ' || C == '\t' || C == '\r' || C == '\v' || C == '\f';
		}

		bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Options)
		{
			for (std::string_view Option : Options)
			{
				if (Text == Option)
				{
					return true;
				}
			}
			return false;
		}

		class FLexer
		{
		public:
			FLexer(const std::string& InPath, std::string_view InSource)
				: Path(InPath)
				, Source(InSource)
			{
			}

			std::vector<FToken> Run()
			{
				// A UTF-8 byte order mark would otherwise hide a directive on the first line.
				if (Source.starts_with("\xEF\xBB\xBF"))
				{
					Pos = 3;
				}
				while (Pos < Source.size())
				{
					const char C = Source[Pos];
					if (C == '\n')
					{
						++Line;
						++Pos;
						bAtLineStart = true;
						bSpace = true;
					}
					else if (IsBlank(C))
					{
						++Pos;
						bSpace = true;
					}
					else if (SkipSplice())
					{
						bSpace = true;
					}
					else if (C == '/' && Peek(1) == '/')
					{
						SkipLineComment();
						bSpace = true;
					}
					else if (C == '/' && Peek(1) == '*')
					{
						SkipBlockComment();
						bSpace = true;
					}
					else if (C == '#' && bAtLineStart)
					{
						SkipDirective();
						bSpace = true;
					}
					else
					{
						LexToken();
					}
				}
				Push(ETokenKind::EndOfFile, std::string(), Line);
				// Tokens is a member, so it needs an explicit move. That empties the lexer, which
				// is meant for one Run.
				return std::move(Tokens);
			}

		private:
			char Peek(size_t Ahead) const
			{
				// '\0' past the end lets callers compare lookahead characters without a bounds
				// check.
				return Pos + Ahead < Source.size() ? Source[Pos + Ahead] : '\0';
			}

			// A backslash right before a line end joins the two lines; the line count still moves on.
			bool SkipSplice()
			{
				if (Peek(0) != '\\')
				{
					return false;
				}
				size_t After = Pos + 1;
				if (After < Source.size() && Source[After] == '\r')
				{
					++After;
				}
				// Pos has not moved yet, so after a false result the caller can treat the
				// backslash as an ordinary character.
				if (After >= Source.size() || Source[After] != '\n')
				{
					return false;
				}
				Pos = After + 1;
				++Line;
				return true;
			}

			// Stops before the line end so the caller sees it.
			void SkipLineComment()
			{
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					if (!SkipSplice())
					{
						++Pos;
					}
				}
			}

			void SkipBlockComment()
			{
				// Kept so that the error points to where the comment opens and not to the end of
				// the file.
				const int StartLine = Line;
				Pos += 2;
				while (Pos < Source.size())
				{
					if (Source[Pos] == '*' && Peek(1) == '/')
					{
						Pos += 2;
						return;
					}
					if (Source[Pos] == '\n')
					{
						++Line;
					}
					++Pos;
				}
				throw FHeaderToolError(Path, StartLine, "unterminated comment");
			}

			// Preprocessor lines carry nothing the tool reads. Quotes are skipped leniently (an
			// apostrophe in "#error don't" must not start a literal), but comments are honoured because
			// a block comment may carry the directive over several lines.
			void SkipDirective()
			{
				++Pos;
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					const char C = Source[Pos];
					// Tested first, so a macro definition continued with a backslash is skipped to
					// its real end.
					if (SkipSplice())
					{
						continue;
					}
					if (C == '/' && Peek(1) == '/')
					{
						SkipLineComment();
					}
					else if (C == '/' && Peek(1) == '*')
					{
						SkipBlockComment();
					}
					else if (C == '"' || C == '\'')
					{
						++Pos;
						while (Pos < Source.size() && Source[Pos] != C && Source[Pos] != '\n')
						{
							if (SkipSplice())
							{
								continue;
							}
							// Passes an escaped quote as a pair so it does not end the skip. A
							// line end is not jumped over, as it closes the directive.
							Pos += (Source[Pos] == '\\' && Peek(1) != '\n') ? 2 : 1;
						}
						if (Pos < Source.size() && Source[Pos] == C)
						{
							++Pos;
						}
					}
					else
					{
						++Pos;
					}
				}
			}

			void LexToken()
			{
				const size_t Start = Pos;
				const int StartLine = Line;
				const char C = Source[Pos];
				if (IsIdentifierStart(C))
				{
					while (Pos < Source.size() && IsIdentifierChar(Source[Pos]))
					{
						++Pos;
					}
					const std::string_view Word = Source.substr(Start, Pos - Start);
					const char After = Peek(0);
					// The prefix must be the whole word and touch the quote. For other words the
					// identifier is pushed and the quote starts its own token on the next round.
					if (After == '"' && IsOneOf(Word, {"R", "u8R", "uR", "UR", "LR"}))
					{
						LexRawString(Start, StartLine);
					}
					else if ((After == '"' || After == '\'') && IsOneOf(Word, {"u8", "u", "U", "L"}))
					{
						LexQuoted(Start, StartLine);
					}
					else
					{
						Push(ETokenKind::Identifier, std::string(Word), StartLine);
					}
				}
				else if (IsDigit(C) || (C == '.' && IsDigit(Peek(1))))
				{
					// ".5f" is a number, while a '.' without a digit after it becomes punctuation.
					LexNumber(Start, StartLine);
				}
				else if (C == '"' || C == '\'')
				{
					LexQuoted(Start, StartLine);
				}
				else
				{
					const bool bPair = (C == ':' && Peek(1) == ':') || (C == '-' && Peek(1) == '>');
					Pos += bPair ? 2 : 1;
					Push(ETokenKind::Punct, std::string(Source.substr(Start, Pos - Start)), StartLine);
				}
			}

			// A pp-number: digits, letters, dots, digit separators and exponent signs.
			void LexNumber(size_t Start, int StartLine)
			{
				while (Pos < Source.size())
				{
					const char C = Source[Pos];
					const char Previous = Pos > Start ? Source[Pos - 1] : '\0';
					// In "1.5e-3f" the '-' follows 'e' and stays in the number; in "1-2" it
					// follows '1' and ends it.
					const bool bExponentSign = (C == '+' || C == '-')
						&& (Previous == 'e' || Previous == 'E' || Previous == 'p' || Previous == 'P');
					// The quote in "1'000" belongs to the number because a digit follows it.
					const bool bSeparator = C == '\'' && IsIdentifierChar(Peek(1));
					if (IsIdentifierChar(C) || C == '.' || bExponentSign || bSeparator)
					{
						++Pos;
					}
					else
					{
						break;
					}
				}
				Push(ETokenKind::Number, std::string(Source.substr(Start, Pos - Start)), StartLine);
			}

			// Pos is on the opening quote; any encoding prefix starts at Start.
			void LexQuoted(size_t Start, int StartLine)
			{
				const char Quote = Source[Pos];
				++Pos;
				while (true)
				{
					if (Pos >= Source.size() || Source[Pos] == '\n')
					{
						throw FHeaderToolError(Path, StartLine,
							Quote == '"' ? "unterminated string literal" : "unterminated character literal");
					}
					// Has to come before the escape test: skipping two characters there would pass
					// the line end without counting it.
					if (SkipSplice())
					{
						continue;
					}
					if (Source[Pos] == '\\')
					{
						// Taking the pair at once keeps an escaped quote, or the second of two
						// backslashes, from being read on its own.
						Pos += 2;
						continue;
					}
					if (Source[Pos] == Quote)
					{
						++Pos;
						break;
					}
					++Pos;
				}
				SkipLiteralSuffix();
				Push(Quote == '"' ? ETokenKind::String : ETokenKind::Char, std::string(Source.substr(Start, Pos - Start)),
					StartLine);
			}

			void LexRawString(size_t Start, int StartLine)
			{
				++Pos;
				const size_t DelimiterStart = Pos;
				while (Pos < Source.size() && Source[Pos] != '(')
				{
					const char C = Source[Pos];
					// Allows up to 16 delimiter characters, the limit C++ sets.
					if (C == ' ' || C == ')' || C == '\\' || C == '\n' || C == '\t' || Pos - DelimiterStart >= 16)
					{
						throw FHeaderToolError(Path, StartLine, "invalid raw string delimiter");
					}
					++Pos;
				}
				// Appended piece by piece: ")" + std::string(...) makes g++ warn of an overlapping copy.
				std::string Terminator(1, ')');
				// For R"x(a)x" the delimiter is "x" and the terminator is )x" including the quote.
				Terminator.append(Source.substr(DelimiterStart, Pos - DelimiterStart)).push_back('"');
				const size_t End = Source.find(Terminator, Pos);
				// Pos at the end of the source means no '(' was found at all.
				if (Pos >= Source.size() || End == std::string_view::npos)
				{
					throw FHeaderToolError(Path, StartLine, "unterminated raw string literal");
				}
				// The jump to End bypasses Run, so line ends inside the literal are counted here.
				// The token itself keeps its starting line.
				for (size_t Index = Pos; Index < End; ++Index)
				{
					Line += Source[Index] == '\n' ? 1 : 0;
				}
				Pos = End + Terminator.size();
				SkipLiteralSuffix();
				Push(ETokenKind::String, std::string(Source.substr(Start, Pos - Start)), StartLine);
			}

			// User-defined literal suffixes ("abc"sv) belong to the literal.
			void SkipLiteralSuffix()
			{
				while (Pos < Source.size() && IsIdentifierChar(Source[Pos]))
				{
					++Pos;
				}
			}

			void Push(ETokenKind Kind, std::string Text, int TokenLine)
			{
				Tokens.push_back(FToken{Kind, std::move(Text), TokenLine, bSpace});
				bSpace = false;
				bAtLineStart = false;
			}

			// Path and Source are only borrowed and must outlive the lexer; the tokens own their
			// text.
			const std::string& Path;
			std::string_view Source;
			size_t Pos = 0;
			int Line = 1;
			bool bAtLineStart = true;
			bool bSpace = false;
			std::vector<FToken> Tokens;
		};
	}

	std::vector<FToken> Tokenize(const std::string& Path, std::string_view Source)
	{
		return FLexer(Path, Source).Run();
	}
}
