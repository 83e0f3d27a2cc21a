#!/usr/bin/env bash
# Sets up and builds the game, the sample server and the media (no tests, no benchmarks),
# starts the local sample server and opens the game's window on it. Extra arguments go to
# the game (for example --screen 2048x1536 or --locale nl).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELMOR_BUILD:-$root/build}
"$root/scripts/setup.sh" play

address_file=$(mktemp)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -f "$address_file"' EXIT
# The shipped settings' port first, so the catalogue cache (which names the server) stays
# valid from one start to the next; any free port when it is taken.
for port in 8765 0; do
  "$build/pelmor-sample-server" --port "$port" >"$address_file" 2>/dev/null &
  server=$!
  address=""
  for _ in $(seq 100); do
    address=$(head -n 1 "$address_file")
    [ -n "$address" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$address" ] && break
done
[ -n "$address" ] || { echo "the sample server did not start" >&2; exit 1; }
echo "sample server: $address"
"$build/pelmor" --server "$address" "$@"
