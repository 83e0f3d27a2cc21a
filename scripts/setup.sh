#!/usr/bin/env bash
# Installs the Debian packages the game needs (when missing), then configures and builds.
#
#   scripts/setup.sh [TARGET...]    the build targets (default: everything)
#
# Environment: PELMOR_BUILD (build folder, default build), PELMOR_SANITIZE=ON for ASan+UBSan,
# PELMOR_WERROR=ON to fail on warnings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELMOR_BUILD:-$root/build}

"$root/scripts/install-packages.sh" \
  build-essential cmake ninja-build pkg-config python3 \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
  libcairo2-dev libpng-dev zlib1g-dev libjpeg-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libsimdjson-dev libpugixml-dev \
  libcpp-httplib-dev libgtest-dev libgmock-dev googletest libbenchmark-dev \
  fonts-open-sans fonts-noto-core libfontconfig-dev \
  libwebkit2gtk-4.1-dev xvfb openbox \
  libegl-mesa0 libgles2 libgl1-mesa-dri

cmake -S "$root" -B "$build" -G Ninja \
  -DPELMOR_SANITIZE="${PELMOR_SANITIZE:-OFF}" -DPELMOR_WERROR="${PELMOR_WERROR:-OFF}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
