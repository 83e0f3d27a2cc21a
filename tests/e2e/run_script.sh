#!/usr/bin/env bash
# Runs the game headless with a play script, then checks that its screenshots are not blank.
# usage: run_script.sh GAME PNG_CHECK SCRIPT OUTDIR [runner options...] [game options...]
# Runner options, before the game's:
#   --sample-server BIN     start the local sample server for the run; the game gets --server
#   --server-delay-ms N     the server answers every request N milliseconds late
#   --server-hostile NAME   the server plays that hostile reply (see the server's --hostile)
#   --server-store FILE     the backend stand-in starts from a copy of the store FILE, whose
#                           @SERVER@ becomes the server's address
#   --define KEY=VALUE      @KEY@ in the script becomes VALUE (like @OUT@, the output folder)
#   --expect-log TEXT       the game's output must hold TEXT
#   --then SCRIPT           once the first run ends, start the game again on the same storage
#                           with SCRIPT (a restart)
#   --storage-seed DIR      the storage starts as a copy of DIR
#   --check CMD             after the run, CMD (words split on blanks, @OUT@ the output folder)
#                           must succeed
#   --check-then CMD        likewise, after the --then run
set -euo pipefail
game=$1 check=$2 script=$3 out=$4
shift 4
server_bin="" store_seed="" server_delay=0 server_extra=() expected=() then="" seed="" after_run="" after_then=""
substitutions=(-e "s|@OUT@|$out|g")
while [ $# -gt 0 ]; do
  case $1 in
    --sample-server) server_bin=$2; shift 2 ;;
    --server-delay-ms) server_delay=$2; shift 2 ;;
    --server-hostile) server_extra+=(--hostile "$2"); shift 2 ;;
    --server-store) store_seed=$2; shift 2 ;;
    --define) substitutions+=(-e "s|@${2%%=*}@|${2#*=}|g"); shift 2 ;;
    --expect-log) expected+=("$2"); shift 2 ;;
    --then) then=$2; shift 2 ;;
    --storage-seed) seed=$2; shift 2 ;;
    --check) after_run=$2; shift 2 ;;
    --check-then) after_then=$2; shift 2 ;;
    *) break ;;
  esac
done
rm -rf "$out" && mkdir -p "$out/storage"
[ -z "$seed" ] || cp -R "$seed/." "$out/storage/"
port=0
if [ -n "$store_seed" ]; then
  # Stored records may name the server's address, so the port is chosen first.
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  sed "s|@SERVER@|http://127.0.0.1:$port/|g" "$store_seed" > "$out/backend.json"
  server_extra+=(--backend-store "$out/backend.json")
fi
sed "${substitutions[@]}" "$script" > "$out/script.txt"

server_args=()
if [ -n "$server_bin" ]; then
  # Bound to 127.0.0.1 by the server itself; it also stops on its own after two minutes.
  : > "$out/server.txt"  # there before the server opens it, so the loop below can always read it
  "$server_bin" --port "$port" --delay-ms "$server_delay" "${server_extra[@]}" --lifetime 120 >> "$out/server.txt" &
  server=$!
  trap 'kill "$server" 2>/dev/null || true' EXIT
  address=""
  for _ in $(seq 100); do
    address=$(head -n 1 "$out/server.txt" || true)
    [ -n "$address" ] && break
    sleep 0.05
  done
  [ -n "$address" ] || { echo "the sample server did not start"; exit 1; }
  server_args=(--server "$address")
fi

status=0
"$game" --headless --storage "$out/storage" --script "$out/script.txt" "${server_args[@]}" "$@" \
  > "$out/game.log" 2>&1 || status=$?
cat "$out/game.log"
[ "$status" -eq 0 ] || exit "$status"
# shellcheck disable=SC2086  # the command is a word list
[ -z "$after_run" ] || ${after_run//@OUT@/$out}
if [ -n "$then" ]; then
  sed "${substitutions[@]}" "$then" > "$out/script-then.txt"
  "$game" --headless --storage "$out/storage" --script "$out/script-then.txt" "${server_args[@]}" "$@" \
    > "$out/game-then.log" 2>&1 || status=$?
  cat "$out/game-then.log"
  cat "$out/game-then.log" >> "$out/game.log"
  [ "$status" -eq 0 ] || exit "$status"
  # shellcheck disable=SC2086
  [ -z "$after_then" ] || ${after_then//@OUT@/$out}
fi
for text in "${expected[@]}"; do
  grep -qF -- "$text" "$out/game.log" || { echo "the game's output lacks: $text"; exit 1; }
done
shopt -s nullglob
shots=("$out"/*.png)
[ ${#shots[@]} -gt 0 ] || { echo "no screenshots in $out"; exit 1; }
"$check" 16 "${shots[@]}"
