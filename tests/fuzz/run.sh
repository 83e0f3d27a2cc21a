#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in a build tree of their own and runs
# each for a bounded time on a seed corpus made from the committed JSON seeds: the
# catalogue's reading, then the backend replies' readers.
# Installs clang and its fuzzing runtime when they are missing (only this run needs them).
#
#   tests/fuzz/run.sh [seconds per target, default 60] [build folder, default build-fuzz]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../../build-fuzz}"

"$here/../../scripts/install-packages.sh" clang libclang-rt-14-dev
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

# Seeds: one mode byte (0 parse, 1 merge, 2 plain cache, 3 enciphered cache), then the payload.
corpus="$build/corpus/catalogue"
rm -rf "$corpus" && mkdir -p "$corpus"
for mode in 0 2 3; do
  for seed in "$here"/seeds/*.json; do
    { printf "\\x0$mode"; cat "$seed"; } >"$corpus/$mode-$(basename "$seed")"
  done
done
{ printf '\x01'; cat "$here/seeds/reply.json"; printf '\0'; cat "$here/seeds/cache.json"; } >"$corpus/1-merge"
{ printf '\x01'; cat "$here/seeds/reply.json"; } >"$corpus/1-merge-no-cache"

# Seeds of the backend's replies: one mode byte (0 game update, 1 game get, 2 challenge,
# 3 challenge list), then the reply.
backend_corpus="$build/corpus/backend"
rm -rf "$backend_corpus" && mkdir -p "$backend_corpus"
for mode in 0 1 2 3; do
  for seed in "$here"/seeds/backend/*.json; do
    { printf "\\x0$mode"; cat "$seed"; } >"$backend_corpus/$mode-$(basename "$seed")"
  done
done

# Findings land in the build tree; a crash, a leak or a run past -timeout fails the script.
mkdir -p "$build/findings"
"$build/fuzz_catalogue" "$corpus" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$build/findings/" -print_final_stats=1
"$build/fuzz_backend_replies" "$backend_corpus" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$build/findings/backend-" -print_final_stats=1
