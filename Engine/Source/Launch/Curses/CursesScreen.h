#pragma once

#include "CoreMinimal.h"
#include "TerminalView.h"

#include <memory>

struct screen;
using SCREEN = struct screen;

// The terminal view's screen on the process's own terminal, through curses: it only copies grids
// to the screen and reads keys. While it is open the terminal shows its alternate screen, echoes
// nothing and hands over each key as it is typed; closing it gives the terminal back as it was, and
// so does a signal that ends the process (SIGINT, SIGTERM, SIGHUP) or a crash (SIGSEGV, SIGABRT,
// SIGFPE), which then goes on to its default action.
class FCursesScreen final : public ITerminalScreen
{
public:
	// Null, with the reason, when the terminal cannot be driven (an unknown TERM, no terminal).
	// Only one screen may be open at a time.
	static std::unique_ptr<FCursesScreen> Open(FString& OutError);

	FCursesScreen(const FCursesScreen&) = delete;
	FCursesScreen& operator=(const FCursesScreen&) = delete;
	virtual ~FCursesScreen() override;

	virtual FTerminalSize GetSize() const override;
	virtual std::optional<FTerminalInput> WaitForInput(double TimeoutSeconds) override;
	virtual void Present(const FTerminalGrid& Grid) override;

private:
	FCursesScreen() = default;
	int ColorPair(FColor Color, unsigned int& OutAttributes) const;

	SCREEN* Terminal = nullptr;
	bool bColors = false;
	bool bSixteenColors = false;
};
