#!/usr/bin/env bash
# test.sh -- installs what is missing, builds the game and its tests (with AddressSanitizer and
# UBSan) and runs every test: unit, rendering and end-to-end; then cross-builds the Windows
# program and runs its tests under Wine; then builds the web page and tests it in Chromium.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
bash scripts/install-deps.sh "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${LIBS_PACKAGES[@]}" \
  "${WINDOWS_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
cmake -S . -B build-tests -DZEDORIA_TESTS=ON
cmake --build build-tests -j"$(nproc)"
(cd build-tests && ctest --output-on-failure -j"$(nproc)")
bash tests/windows/run.sh build-tests
bash tests/web/run.sh build-web
