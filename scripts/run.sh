#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then opens the game's window.
# Extra arguments go to the game (for example --screen 2048x1536 or --locale nl).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELMOR_BUILD:-$root/build}
"$root/scripts/setup.sh"
exec "$build/pelmor" "$@"
