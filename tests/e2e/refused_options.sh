#!/usr/bin/env bash
# Options that would start the game against something else than asked for end it at once
# with status 2 and a message naming the fault.
# usage: refused_options.sh GAME OUTDIR
set -uo pipefail
game=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
failed=0
check() {
  local expected=$1; shift
  "$game" --headless --frames 5 --storage "$out/storage" "$@" >"$out/log" 2>&1
  local status=$?
  if [ "$status" -ne 2 ] || ! grep -qF -- "$expected" "$out/log"; then
    echo "pelmor $* ended with $status, expected 2 and \"$expected\":"; cat "$out/log"; failed=1
  fi
}
check "--server wants an http or https address" --server ftp://127.0.0.1:8080/
check "--server wants an http or https address" --server 127.0.0.1:8080
check "cannot read deployment settings $out/missing.json" --deploy "$out/missing.json"
mkfifo "$out/fifo.json"
check "not a regular file" --deploy "$out/fifo.json"
printf '{"contentServer": ' >"$out/cut.json"
check "are not a JSON object" --deploy "$out/cut.json"
head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' '#' >"$out/long.script"
check "cannot read script $out/long.script: larger than" --script "$out/long.script"
printf 'wait nans\n' >"$out/nan.script"
check "bad number of seconds" --script "$out/nan.script"
exit $failed
