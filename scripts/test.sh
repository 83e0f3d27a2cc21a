#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then runs every test with no display needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELMOR_BUILD:-$root/build}
"$root/scripts/setup.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
