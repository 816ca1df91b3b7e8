#!/usr/bin/env bash
# Plays the game headless as the README's first command does without a terminal, from an input
# script and a seed, and checks what it prints:
#
#   HeadlessRunCheck.sh <PellmarGame> <settings folder> <script>
#
# every second's line in order and in its format, one last line with the outcome, the same output
# from a second run and from the script read on standard input, and a bad script line stopping the
# game with its line number.
set -euo pipefail

readonly Game=$1
readonly Settings=$2
readonly Script=$3
readonly Seed=11
readonly Work=$(mktemp -d)
trap 'rm -rf "$Work"' EXIT

Fail() {
	echo "FAIL: $*"
	exit 1
}

Play() { "$Game" --headless --seed "$Seed" --settings "$Settings" --script "$@"; }

Play "$Script" >"$Work/first.txt" || Fail "the run exited with $?"
Play "$Script" >"$Work/second.txt" || Fail "the second run exited with $?"
Play - <"$Script" >"$Work/stdin.txt" || Fail "the run from standard input exited with $?"
cmp -s "$Work/first.txt" "$Work/second.txt" || Fail "two runs of one seed and script differ: $(diff "$Work/first.txt" "$Work/second.txt" | head -5)"
cmp -s "$Work/first.txt" "$Work/stdin.txt" || Fail "the script read from standard input plays differently"

readonly Shown='time="[0-9]{2}:[0-9]{2}" score="[0-9]{6}" multiplier="x[0-9]+\.[0-9]{2}" hearts=(Heart|HeartLost)(,(Heart|HeartLost)){2}'
readonly NotShown='time=- score=- multiplier=- hearts=-,-,-'
mapfile -t Lines <"$Work/first.txt"
readonly Count=${#Lines[@]}
((Count >= 3)) || Fail "only $Count lines"
# The menu shows no display; the first second is still on it, the run is in game until it ends.
Second=1
PlayedInGame=false
for Line in "${Lines[@]:0:Count-1}"; do
	if [[ $Line =~ ^t=$Second\ map=/Game/Maps/MainMenu\ $NotShown$ ]]; then
		:
	elif [[ $Line =~ ^t=$Second\ map=/Game/Maps/InGame\ $Shown$ ]]; then
		PlayedInGame=true
	else
		Fail "line $Second is not the report of second $Second: $Line"
	fi
	Second=$((Second + 1))
done
[[ ${Lines[0]} == *MainMenu* ]] || Fail "the first second is not on the menu: ${Lines[0]}"
$PlayedInGame || Fail "no second of the run was in game"

# The run ends by itself once its lives are gone, and the menu comes back: the script is done.
readonly Last=${Lines[Count-1]}
[[ $Last =~ ^end\ t=([0-9]+)\.[0-9]{2}\ reason=finished\ runs=1\ $Shown$ ]] || Fail "last line: $Last"
((BASH_REMATCH[1] == Count - 1)) || Fail "the end comes at $Last after $((Count - 1)) whole seconds"
[[ $Last == *hearts=HeartLost,HeartLost,HeartLost ]] || Fail "the run ended with a life left: $Last"
[[ $Last != *score=\"000000\"* ]] || Fail "the script's attacks scored nothing: $Last"
# The end repeats the last second's display values.
[[ ${Last#* runs=1 } == "${Lines[Count-2]#* map=/Game/Maps/InGame }" ]] || Fail "the end's values are not the last second's"

# A time before the line above it stops the game at that line.
printf '2 Enter\n# a comment\n1 A\n' >"$Work/bad.script"
Status=0
Play "$Work/bad.script" >"$Work/bad.txt" 2>"$Work/bad.err" || Status=$?
((Status == 1)) || Fail "a bad script line exits with $Status"
grep -qE "^$Work/bad.script:3: " "$Work/bad.err" || Fail "a bad script line reports: $(cat "$Work/bad.err")"
[[ ! -s $Work/bad.txt ]] || Fail "a bad script still played"
echo "PASS: $Count lines"
