#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in a build tree of their own and runs
# each for a bounded time on a seed corpus made from the committed seeds: the catalogue's
# reading, the backend replies' readers, a saved game, the settings and deployment
# settings, the locale texts, the atlas XML, the compressed texture, the mask outlines,
# the picture decoder and the play-script parser.
# Installs clang and its fuzzing runtime when they are missing (only this run needs them).
#
#   tests/fuzz/run.sh [seconds per target, default 30] [build folder, default build-fuzz]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seeds="$here/seeds"
seconds="${1:-30}"
build="${2:-$here/../../build-fuzz}"

"$here/../../scripts/install-packages.sh" clang libclang-rt-14-dev
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

# A fresh corpus folder for a target.
corpus() {
  rm -rf "$build/corpus/$1" && mkdir -p "$build/corpus/$1" && echo "$build/corpus/$1"
}
# Copies the files given into the corpus, each behind the mode byte when one is given.
seed() {
  local into=$1 mode=$2; shift 2
  for file in "$@"; do
    if [ -n "$mode" ]; then { printf "\\x0$mode"; cat "$file"; } >"$into/$mode-$(basename "$file")"
    else cp "$file" "$into/"; fi
  done
}

# Catalogue seeds: one mode byte (0 parse, 1 merge, 2 plain cache, 3 enciphered cache), then
# the payload; deep.json and nested.json nest past and just below the depth bound.
catalogue=$(corpus catalogue)
for mode in 0 2 3; do seed "$catalogue" $mode "$seeds"/*.json; done
{ printf '\x01'; cat "$seeds/reply.json"; printf '\0'; cat "$seeds/cache.json"; } >"$catalogue/1-merge"
{ printf '\x01'; cat "$seeds/reply.json"; } >"$catalogue/1-merge-no-cache"

# Backend replies: one mode byte (0 game update, 1 game get, 2 challenge, 3 challenge list).
backend=$(corpus backend_replies)
for mode in 0 1 2 3; do seed "$backend" $mode "$seeds"/backend/*.json; done

# Settings: one mode byte (0 the settings file, 1 the deployment settings).
settings=$(corpus settings)
seed "$settings" 0 "$seeds"/settings/*.json
seed "$settings" 1 "$here/../../config/deploy.json"

locales=$(corpus locales) && seed "$locales" "" "$here/../../src/tarvo/puzzle/locales.json"
saved=$(corpus saved_game) && seed "$saved" "" "$seeds"/saved_game/*
atlas=$(corpus atlas) && seed "$atlas" "" "$seeds"/atlas/*
texture=$(corpus compressed_texture) && seed "$texture" "" "$seeds"/compressed_texture/*
masks=$(corpus mask_outline) && seed "$masks" "" "$seeds"/mask_outline/*
pictures=$(corpus picture) && seed "$pictures" "" "$seeds"/picture/*
scripts=$(corpus play_script) && seed "$scripts" "" "$here"/../e2e/*.script

# Findings land in the build tree; a crash, a leak or a run past -timeout fails the script.
# The catalogue's inputs may be 100 KB long, enough to nest far past the depth bound; the
# others get 64 KB (the locales document is about 35 KB).
mkdir -p "$build/findings"
for target in catalogue backend_replies saved_game settings locales atlas compressed_texture mask_outline \
              picture play_script; do
  max_len=65536
  [ "$target" = catalogue ] && max_len=100000
  "$build/fuzz_$target" "$build/corpus/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=5 \
    -rss_limit_mb=2048 -artifact_prefix="$build/findings/$target-" -print_final_stats=1
done
