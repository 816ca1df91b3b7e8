#!/usr/bin/env bash
# Builds the game in release and runs it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target PellmarGame
exec ./build/release/PellmarGame "$@"
