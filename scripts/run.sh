#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), starts the local sample server and opens the game's
# window on it. Extra arguments go to the game (for example --screen 2048x1536 or --locale nl).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELMOR_BUILD:-$root/build}
"$root/scripts/setup.sh"

address_file=$(mktemp)
"$build/pelmor-sample-server" --port 0 >"$address_file" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$address_file"' EXIT
address=""
for _ in $(seq 100); do
  address=$(head -n 1 "$address_file")
  [ -n "$address" ] && break
  sleep 0.05
done
[ -n "$address" ] || { echo "the sample server did not start" >&2; exit 1; }
echo "sample server: $address"
"$build/pelmor" --server "$address" "$@"
