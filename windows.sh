#!/usr/bin/env bash
# windows.sh -- installs what is missing and builds the game for 64-bit Windows with mingw-w64,
# leaving in build-windows/ the portable zedoria-VERSION-windows-x64.zip and the installer
# zedoria-VERSION-setup.exe. The libraries come from scripts/build-libs.sh windows (built once
# per machine, a few minutes). `./windows.sh --tests [CMAKE-OPTION...]` builds the same, with the
# tests that run under Wine, in build-windows-tests/ (tests/windows/run.sh runs them).
set -euo pipefail
cd "$(dirname "$0")"
build=build-windows
options=()
if [ "${1:-}" = --tests ]; then
  build=build-windows-tests
  options=(-DZEDORIA_TESTS=ON "${@:2}")
fi
source scripts/packages.sh
bash scripts/install-deps.sh "${GAME_PACKAGES[@]}" "${LIBS_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
libs="$(bash scripts/build-libs.sh windows)"
# Libraries of new source versions lie in a new prefix: what CMake found in the old one goes.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^ZEDORIA_LIBS:.*=$libs\$" "$build/CMakeCache.txt"; then
  options+=(--fresh)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=scripts/windows-toolchain.cmake -DZEDORIA_LIBS="$libs" "${options[@]}"
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack)
