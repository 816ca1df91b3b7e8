#!/usr/bin/env bash
# Plays one seeded run of LanesMasksAndRunEnds.script with two digest programs as two processes
# (one program twice, or a debug and a release build of it) and checks that every frame ends with
# the same digest in both:
#
#   RunDigestCheck.sh <first PellmarRunDigest> <second PellmarRunDigest> <settings folder>
#
# It also checks that the run covers what it is for: a line per frame, and runs that end and go
# back to the menu before the next one starts.
set -euo pipefail

readonly First=$1
readonly Second=$2
readonly Settings=$3
readonly Script=$(dirname "$0")/LanesMasksAndRunEnds.script
readonly Seed=7
readonly Seconds=180
readonly Frames=$((Seconds * 60))
readonly Work=$(mktemp -d)
trap 'rm -rf "$Work"' EXIT

Fail() {
	echo "FAIL: $*"
	exit 1
}

Play() { "$1" "$Settings" "$Seed" "$Script" "$Seconds" >"$2"; }

Play "$First" "$Work/first.txt" || Fail "$First exited with $?"
Play "$Second" "$Work/second.txt" || Fail "$Second exited with $?"

for Output in first second; do
	Count=$(wc -l <"$Work/$Output.txt")
	((Count == Frames)) || Fail "the $Output run printed $Count frames, not $Frames"
	Bad=$(grep -nvE '^[0-9]+ /Game/Maps/[A-Za-z]+ [0-9a-f]{16}$' "$Work/$Output.txt" | head -1 || true)
	[[ -z $Bad ]] || Fail "the $Output run printed a line out of format: $Bad"
done

Differing=$(awk 'NR == FNR { Line[FNR] = $0; next } $0 != Line[FNR] { print FNR; exit }' "$Work/first.txt" "$Work/second.txt")
[[ -z $Differing ]] || Fail "frame $Differing differs first: $(sed -n "${Differing}p" "$Work/first.txt") from $First," \
	"$(sed -n "${Differing}p" "$Work/second.txt") from $Second"

# The maps the run went through, each stay once: the menu, a run, the menu again and the next run.
Maps=$(awk '{ print $2 }' "$Work/first.txt" | uniq | tr '\n' ' ')
[[ $Maps == "/Game/Maps/MainMenu /Game/Maps/InGame /Game/Maps/MainMenu /Game/Maps/InGame "* ]] \
	|| Fail "the run went through $Maps"
# In a run something moves in nearly every frame.
Distinct=$(awk '{ print $3 }' "$Work/first.txt" | sort -u | wc -l)
((Distinct > Frames / 2)) || Fail "only $Distinct different digests in $Frames frames"
echo "PASS: $Frames frames alike, $(grep -o InGame <<<"$Maps" | wc -l) runs"
