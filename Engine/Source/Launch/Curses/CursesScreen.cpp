#include "CursesScreen.h"

#include "TerminalPalette.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstring>
#include <curses.h>
#include <termios.h>
#include <unistd.h>

namespace
{
// Long enough to tell a lone Escape from the start of an arrow key's sequence.
constexpr int EscapeDelayMilliseconds = 25;

const int RestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGFPE};

// What a signal handler needs to give the terminal back, set up before any handler is installed:
// the settings the terminal had, and the terminal's own sequences that leave the alternate
// screen, show the cursor, reset the colours and leave keypad mode.
struct FTerminalRestore
{
	bool bArmed = false;
	termios Settings{};
	char Sequence[256] = {};
	size_t SequenceLength = 0;
};
FTerminalRestore GRestore;

void AppendCapability(const char* Name)
{
	const char* Value = tigetstr(const_cast<char*>(Name));
	if (Value == nullptr || Value == reinterpret_cast<const char*>(-1))
	{
		return;
	}
	const size_t Length = std::strlen(Value);
	if (GRestore.SequenceLength + Length < sizeof(GRestore.Sequence))
	{
		std::memcpy(GRestore.Sequence + GRestore.SequenceLength, Value, Length);
		GRestore.SequenceLength += Length;
	}
}

// Only calls that are safe in a signal handler.
void RestoreTerminalNow()
{
	if (!GRestore.bArmed)
	{
		return;
	}
	GRestore.bArmed = false;
	size_t Written = 0;
	while (Written < GRestore.SequenceLength)
	{
		const ssize_t Result = write(STDOUT_FILENO, GRestore.Sequence + Written, GRestore.SequenceLength - Written);
		if (Result <= 0 && errno != EINTR)
		{
			break;
		}
		Written += Result > 0 ? static_cast<size_t>(Result) : 0;
	}
	tcsetattr(STDIN_FILENO, TCSANOW, &GRestore.Settings);
}

// The handler runs once (SA_RESETHAND puts the default action back first); the signal raised here
// is delivered with that default action as soon as the handler returns.
void RestoreAndReraise(int Signal)
{
	const int SavedErrno = errno;
	RestoreTerminalNow();
	raise(Signal);
	errno = SavedErrno;
}

void InstallSignalHandlers(bool bInstall)
{
	struct sigaction Action{};
	sigemptyset(&Action.sa_mask);
	Action.sa_handler = bInstall ? RestoreAndReraise : SIG_DFL;
	Action.sa_flags = bInstall ? SA_RESETHAND : 0;
	for (const int Signal : RestoringSignals)
	{
		sigaction(Signal, &Action, nullptr);
	}
}

std::optional<FTerminalInput> FunctionKeyInput(wint_t Code)
{
	switch (Code)
	{
	case KEY_LEFT:
		return FTerminalInput{ETerminalInputKind::Left};
	case KEY_RIGHT:
		return FTerminalInput{ETerminalInputKind::Right};
	case KEY_UP:
		return FTerminalInput{ETerminalInputKind::Up};
	case KEY_DOWN:
		return FTerminalInput{ETerminalInputKind::Down};
	case KEY_ENTER:
		return FTerminalInput{ETerminalInputKind::Enter};
	case KEY_RESIZE:
		return FTerminalInput{ETerminalInputKind::Resize};
	default:
		return std::nullopt;
	}
}
}

std::unique_ptr<FCursesScreen> FCursesScreen::Open(FString& OutError)
{
	if (GRestore.bArmed)
	{
		OutError = "The terminal is already in use by the view";
		return nullptr;
	}
	if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &GRestore.Settings) != 0)
	{
		OutError = "Standard input and output are not a terminal";
		return nullptr;
	}
	// Characters only: numbers keep printing as the game prints them.
	std::setlocale(LC_CTYPE, "");
	SCREEN* Terminal = newterm(nullptr, stdout, stdin);
	if (Terminal == nullptr)
	{
		OutError = "This terminal cannot be driven (TERM is unknown or too limited)";
		return nullptr;
	}
	GRestore.SequenceLength = 0;
	for (const char* Capability : {"rmcup", "cnorm", "sgr0", "rmkx"})
	{
		AppendCapability(Capability);
	}
	GRestore.bArmed = true;
	InstallSignalHandlers(true);

	cbreak();
	noecho();
	nonl();
	keypad(stdscr, TRUE);
	curs_set(0);
	set_escdelay(EscapeDelayMilliseconds);

	std::unique_ptr<FCursesScreen> Screen(new FCursesScreen());
	Screen->Terminal = Terminal;
	if (has_colors() && start_color() == OK)
	{
		use_default_colors();
		Screen->bColors = true;
		Screen->bSixteenColors = COLORS >= 16 && COLOR_PAIRS > 16;
		const int Colors = Screen->bSixteenColors ? 16 : 8;
		for (int Color = 0; Color < Colors; ++Color)
		{
			init_pair(static_cast<short>(Color + 1), static_cast<short>(Color), -1);
		}
	}
	return Screen;
}

FCursesScreen::~FCursesScreen()
{
	InstallSignalHandlers(false);
	GRestore.bArmed = false;
	endwin();
	delscreen(Terminal);
}

FTerminalSize FCursesScreen::GetSize() const
{
	int Rows = 0;
	int Columns = 0;
	getmaxyx(stdscr, Rows, Columns);
	return {Columns, Rows};
}

std::optional<FTerminalInput> FCursesScreen::WaitForInput(double TimeoutSeconds)
{
	timeout(static_cast<int>(std::ceil(std::clamp(TimeoutSeconds, 0.0, 1.0) * 1000.0)));
	wint_t Code = 0;
	switch (get_wch(&Code))
	{
	case OK:
		return FTerminalInput{ETerminalInputKind::Character, static_cast<char32_t>(Code)};
	case KEY_CODE_YES:
		return FunctionKeyInput(Code);
	default:
		return std::nullopt;
	}
}

int FCursesScreen::ColorPair(FColor Color, unsigned int& OutAttributes) const
{
	OutAttributes = A_NORMAL;
	if (!bColors)
	{
		return 0;
	}
	const FTerminalPaletteColor Nearest = NearestTerminalColor(Color);
	if (bSixteenColors)
	{
		return Nearest.Index + (Nearest.bBright ? 8 : 0) + 1;
	}
	OutAttributes = Nearest.bBright ? A_BOLD : A_NORMAL;
	return Nearest.Index + 1;
}

void FCursesScreen::Present(const FTerminalGrid& Grid)
{
	const FTerminalSize Size = GetSize();
	for (int32 Row = 0; Row < Size.Rows; ++Row)
	{
		for (int32 Column = 0; Column < Size.Columns; ++Column)
		{
			const FTerminalCell Cell = Grid.Get(Column, Row);
			unsigned int Attributes = A_NORMAL;
			const int Pair = ColorPair(Cell.Color, Attributes);
			// A control character would print as two cells.
			const bool bPrintable = Cell.Glyph >= U' ' && Cell.Glyph != U'\x7f';
			const wchar_t Glyph[2] = {bPrintable ? static_cast<wchar_t>(Cell.Glyph) : L'?', L'\0'};
			cchar_t Character;
			setcchar(&Character, Glyph, Attributes, static_cast<short>(Pair), nullptr);
			// Writing the bottom right cell reports an error, as the cursor cannot move past it; the
			// cell is drawn all the same.
			mvadd_wch(Row, Column, &Character);
		}
	}
	refresh();
}
