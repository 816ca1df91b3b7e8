#!/usr/bin/env bash
# Plays the game in a pseudo-terminal as a person would: the game runs in a tmux pane, keys are
# typed into it with send-keys and the screen is read back with capture-pane.
#
#   TerminalPlayCheck.sh <PellmarGame> <settings folder> session|run
#
# session: the menu shows, Q quits, and the terminal is given back as it was after the quit, after
#          Ctrl-C and after SIGTERM, SIGHUP, SIGSEGV, SIGABRT and SIGFPE.
# run:     from the menu, Enter starts a run; its score changes as lanes are changed on the beat, its
#          hearts go as the player is hit; the run ends, the menu comes back, Q quits and the terminal
#          is given back. Parts the game's content cannot play yet are skipped (exit 77) with what is
#          missing.
#
# The screen is polled for what should appear; nothing waits a fixed time for the game.
set -euo pipefail

# The pane's shell works in a folder of its own: paths are made absolute first.
readonly Game=$(realpath "$1")
readonly Settings=$(realpath "$2")
readonly Part=$3
readonly Seed=7
readonly SkipCode=77
# The looks the content gives the display's heart sprites (their TerminalLook glyphs).
readonly HeldHeart=${PELLMAR_HELD_HEART:-<3}
readonly LostHeart=${PELLMAR_LOST_HEART:-</3}

if ! command -v tmux >/dev/null; then
	echo "SKIP: tmux is not installed"
	exit "$SkipCode"
fi

readonly Socket="pellmar-check-$$"
readonly Work=$(mktemp -d)
Tmux() { tmux -L "$Socket" -f /dev/null "$@"; }
cleanup() {
	Tmux kill-server 2>/dev/null || true
	# The pane's shell may still be writing into the folder while it dies.
	for _ in 1 2 3 4 5; do
		rm -rf "$Work" 2>/dev/null && return 0
		sleep 1
	done
	return 0
}
trap cleanup EXIT

Screen() { Tmux capture-pane -p -t check; }
Flag() { Tmux display -p -t check "#{$1}"; }
Type() { Tmux send-keys -t check "$@"; }

Fail() {
	echo "FAIL: $*"
	echo "--- the screen ---"
	Screen || true
	echo "------------------"
	exit 1
}

# WaitFor <seconds> <description> <command...>: polls until the command succeeds.
WaitFor() {
	local -r Seconds=$1 What=$2
	shift 2
	local -r Deadline=$((SECONDS + Seconds))
	until "$@"; do
		((SECONDS < Deadline)) || Fail "no $What within $Seconds s"
		sleep 0.1
	done
}
Shows() { Screen | grep -qF -- "$1"; }
ShowsLine() { Screen | grep -qE -- "$1"; }

# A shell without start-up files in a pane the game's size; core dumps of the crash cases stay off.
Tmux new-session -d -x 100 -y 32 -s check "env -i PATH=$PATH HOME=$Work TERM=xterm-256color LANG=C.UTF-8 PS1='check\$ ' bash --norc --noprofile"
Type "ulimit -c 0; cd '$Work'; stty -g > tty.saved; echo READY" Enter
WaitFor 20 "shell" Shows READY

# Starts the game and waits for its menu. The game's exit status is printed by a shell of its own
# that outlives a Ctrl-C (an interactive shell would drop the rest of the line).
StartGame() {
	Type "clear; bash -c 'trap true INT; \"\$@\"; echo \"exit=\$?\"' game '$Game' --seed $Seed --settings '$Settings'" Enter
	WaitFor 60 "main menu on the status line" Shows "/Game/Maps/MainMenu  |  Q quits"
	[ "$(Flag alternate_on)" = 1 ] || Fail "the game does not draw on the alternate screen"
}

GamePid() { pgrep -n -x "$(basename "$Game")" -s "$(Flag pane_pid)"; }

# After the game ended with <code>: the shell's screen is back, with its cursor and its settings.
ExpectRestored() {
	local -r Code=$1 How=$2
	WaitFor 30 "exit=$Code after $How" Shows "exit=$Code"
	[ "$(Flag alternate_on)" = 0 ] || Fail "still on the alternate screen after $How"
	[ "$(Flag cursor_flag)" = 1 ] || Fail "the cursor is hidden after $How"
	[ "$(Flag keypad_cursor_flag)" = 0 ] || Fail "the keypad is left in application mode after $How"
	Type "clear; [ \"\$(stty -g)\" = \"\$(cat tty.saved)\" ] && echo TTY-SAME || echo TTY-CHANGED" Enter
	WaitFor 20 "terminal settings check after $How" ShowsLine "^TTY-(SAME|CHANGED)"
	Shows TTY-SAME || Fail "the terminal settings differ after $How"
	echo "ok: the terminal is restored after $How"
}

Session() {
	StartGame
	echo "ok: the menu"
	Type q
	ExpectRestored 0 "the quit key"

	StartGame
	Type C-c
	ExpectRestored 130 "Ctrl-C"

	local Signal Number
	for Signal in TERM HUP SEGV ABRT FPE; do
		StartGame
		kill -s "$Signal" "$(GamePid)"
		Number=$(kill -l "$Signal")
		ExpectRestored $((128 + Number)) "SIG$Signal"
	done
}

# What the content cannot play yet, read from a headless run of the same seed (Enter at 0 s, no
# other input): the first of these that is missing.
MissingContent() {
	local Output
	Output=$("$Game" --headless --seed $Seed --settings "$Settings" --seconds 600 2>&1) || {
		echo "the headless run fails: $Output"
		return
	}
	grep -q "map=/Game/Maps/InGame" <<<"$Output" || {
		echo "Enter on the main menu starts no run (/Game/Maps/InGame is never loaded)"
		return
	}
	grep "map=/Game/Maps/InGame" <<<"$Output" | grep -q 'score="' || {
		echo "the in-game level has no display (no score text)"
		return
	}
	grep "map=/Game/Maps/InGame" <<<"$Output" | grep -q "hearts=.*HeartLost\|hearts=.*Lost" || {
		echo "no life is ever lost in a run without input"
		return
	}
	grep -q "^end .*reason=finished runs=1" <<<"$Output" || {
		echo "the run does not end and return to the main menu within 600 s"
		return
	}
}

# The display's six-digit score as shown now, or nothing.
ShownScore() { Screen | head -n -1 | grep -oE '(^|[^0-9])[0-9]{6}([^0-9]|$)' | grep -oE '[0-9]{6}' | head -n 1; }
HeldHearts() { Screen | head -n -1 | grep -oF -- "$HeldHeart" | wc -l; }
LostHearts() { Screen | head -n -1 | grep -oF -- "$LostHeart" | wc -l; }
ScoreIsShown() { [ -n "$(ShownScore)" ]; }

# Changes lanes until a change on the beat scores. On a loaded machine the keys can miss every beat
# of a run: a run that ends first is followed by another one.
ScoreByChangingLanes() {
	local -r Deadline=$((SECONDS + 180))
	local Key=a
	until [ -n "$(ShownScore)" ] && [ "$(ShownScore)" != 000000 ]; do
		((SECONDS < Deadline)) || Fail "the score never changed while changing lanes"
		if Shows "/Game/Maps/MainMenu  |  Q quits"; then
			Type Enter
			WaitFor 30 "next run (the in-game level on the status line)" Shows "/Game/Maps/InGame"
			continue
		fi
		Type "$Key"
		if [ "$Key" = a ]; then Key=d; else Key=a; fi
		sleep 0.15
	done
}

Run() {
	local Missing
	Missing=$(MissingContent)
	if [ -n "$Missing" ]; then
		echo "SKIP: $Missing"
		exit "$SkipCode"
	fi

	StartGame
	echo "ok: the menu"
	Type Enter
	WaitFor 30 "run (the in-game level on the status line)" Shows "/Game/Maps/InGame"
	WaitFor 30 "score on screen" ScoreIsShown
	[ "$(ShownScore)" = 000000 ] || Fail "the run starts with the score $(ShownScore)"
	echo "ok: a run starts with the score 000000"
	# Hearts without a look of their own show as any mesh does: that part waits for the content.
	local HeartsSkipped=
	case "$(HeldHearts)" in
	3) echo "ok: a run starts with three hearts" ;;
	0) HeartsSkipped="the heart sprites have no terminal look ($HeldHeart held, $LostHeart lost) in the content" ;;
	*) Fail "the run starts with $(HeldHearts) hearts held ($HeldHeart) on screen, not 3" ;;
	esac

	ScoreByChangingLanes
	echo "ok: the score changes to $(ShownScore)"
	if [ -z "$HeartsSkipped" ]; then
		HeartLost() { (($(HeldHearts) < 3 && $(LostHearts) > 0)); }
		WaitFor 240 "lost heart ($LostHeart) on screen" HeartLost
		echo "ok: the hearts change ($(HeldHearts) held)"
	fi

	WaitFor 300 "return to the main menu after the run" Shows "/Game/Maps/MainMenu  |  Q quits"
	echo "ok: the run ends and the menu is back"
	Type q
	ExpectRestored 0 "the quit key"
	if [ -n "$HeartsSkipped" ]; then
		echo "SKIP: the hearts on screen: $HeartsSkipped"
		exit "$SkipCode"
	fi
}

case "$Part" in
session) Session ;;
run) Run ;;
*)
	echo "unknown part $Part"
	exit 2
	;;
esac
