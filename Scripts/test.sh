#!/usr/bin/env bash
# Builds everything with warnings as errors and the address and undefined-behaviour sanitizers and
# runs every test, then builds the game in release with warnings as errors and checks that both
# builds play a seeded, scripted run alike, frame for frame.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
# The game as Scripts/play.sh builds it: optimised builds inline more, and g++ warns of other things.
cmake --preset ci-release
cmake --build --preset ci-release
# Optimised floating point must not round differently from the debug build's.
bash Tests/Determinism/RunDigestCheck.sh build/ci/Tests/Determinism/PellmarRunDigest \
	build/ci-release/Tests/Determinism/PellmarRunDigest Settings
# Everything again with clang, warnings as errors: the two compilers accept and warn of different things.
cmake --preset ci-clang
cmake --build --preset ci-clang
