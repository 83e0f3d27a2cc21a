#!/usr/bin/env bash
# Runs the game headless with a play script, then checks that its screenshots are not blank.
# usage: run_script.sh GAME PNG_CHECK SCRIPT OUTDIR [game options...]
set -euo pipefail
game=$1 check=$2 script=$3 out=$4
shift 4
rm -rf "$out" && mkdir -p "$out/storage"
sed "s|@OUT@|$out|g" "$script" > "$out/script.txt"
"$game" --headless --storage "$out/storage" --script "$out/script.txt" "$@"
shopt -s nullglob
shots=("$out"/*.png)
[ ${#shots[@]} -gt 0 ] || { echo "no screenshots in $out"; exit 1; }
"$check" 16 "${shots[@]}"
