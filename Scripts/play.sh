#!/usr/bin/env bash
# Builds the game in release and runs it; arguments go to the game (see the README). The build
# talks on standard error, so standard output carries only what the game prints.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target PellmarGame >&2
exec ./build/release/PellmarGame "$@"
