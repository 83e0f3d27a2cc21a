#!/usr/bin/env bash
# The set-up scripts on a machine of stand-ins: a PATH that holds only the tools the scripts
# use, with apt-get, dpkg-query, id, sudo, cmake and the built programs replaced by stubs
# that record how they were called. Nothing is installed or built.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# A fresh bin folder: real tools linked in, stubs written; $1 is the user id, $2 "sudo" to have sudo.
machine() {
  rm -rf "$work/bin" "$work/log" "$work/build" && mkdir -p "$work/bin" "$work/log" "$work/build"
  for tool in bash env dirname grep nproc mktemp head seq sleep rm cat; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
  done
  printf '#!/bin/bash\n[ "$1" = -u ] && echo %s\n' "$1" >"$work/bin/id"
  # Nothing is installed.
  printf '#!/bin/bash\nexit 1\n' >"$work/bin/dpkg-query"
  printf '#!/bin/bash\necho "apt-get $*" >>"%s/log/calls"\n' "$work" >"$work/bin/apt-get"
  printf '#!/bin/bash\necho "cmake $*" >>"%s/log/calls"\n' "$work" >"$work/bin/cmake"
  if [ "${2:-}" = sudo ]; then
    printf '#!/bin/bash\necho "sudo $1" >>"%s/log/calls"\n"$@"\n' "$work" >"$work/bin/sudo"
  fi
  # The built programs run.sh starts.
  printf '#!/bin/bash\necho http://127.0.0.1:1\nexec sleep 30\n' >"$work/build/pelmor-sample-server"
  printf '#!/bin/bash\necho "pelmor $*" >>"%s/log/calls"\n' "$work" >"$work/build/pelmor"
  chmod +x "$work/bin/"* "$work/build/"*
  touch "$work/log/calls"
}
run() { PATH="$work/bin" PELMOR_BUILD="$work/build" "$@" >"$work/log/out" 2>&1; }

# Root: apt-get runs as it is, and every user's set-up leaves clang to the fuzzing run.
machine 0
run "$repo/scripts/setup.sh" || fail "setup as root exited non-zero: $(cat "$work/log/out")"
grep -q '^apt-get install .*libsdl2-dev' "$work/log/calls" || fail "root: no apt-get install"
grep -q '^sudo' "$work/log/calls" && fail "root: sudo was used"
grep -q '^apt-get install .*clang' "$work/log/calls" && fail "every user installs clang"
grep -q '^cmake --build' "$work/log/calls" || fail "root: nothing was built"

# A user without sudo (a minimal Debian): told what to run as root; nothing is run or built.
machine 1000
run "$repo/scripts/setup.sh" && fail "setup without sudo exited 0"
grep -q "su -c 'apt-get update && apt-get install -y .*libsdl2-dev" "$work/log/out" ||
  fail "without sudo: the command to run is not explained: $(cat "$work/log/out")"
[ -s "$work/log/calls" ] && fail "without sudo: ran $(cat "$work/log/calls")"

# A user with sudo: apt-get through it.
machine 1000 sudo
run "$repo/scripts/setup.sh" || fail "setup with sudo exited non-zero: $(cat "$work/log/out")"
grep -q '^sudo apt-get' "$work/log/calls" || fail "with sudo: apt-get did not go through sudo"

# The run command builds the game, the sample server and the media only, then starts the game.
machine 0
run "$repo/scripts/run.sh" --locale nl || fail "run.sh exited non-zero: $(cat "$work/log/out")"
grep -q '^cmake --build .* --target play$' "$work/log/calls" ||
  fail "run.sh does not build only the play target: $(grep '^cmake --build' "$work/log/calls")"
grep -q '^pelmor --server http://127.0.0.1:1 --locale nl$' "$work/log/calls" || fail "run.sh did not start the game"

[ "$failures" -eq 0 ]
