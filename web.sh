#!/usr/bin/env bash
# web.sh -- installs what is missing and builds the game as a web page with emscripten, leaving in
# build-web/site/ the folder to put on any static web host (index.html, index.js, index.wasm,
# index.data with the game's files and font packed, licences/) and build-web/zedoria-web.zip of
# it. The libraries come from scripts/build-libs.sh web (built once per machine, a few minutes).
# `./web.sh serve` serves build-web/site on 127.0.0.1 (building it first if it is missing) and
# prints the address to open.
set -euo pipefail
cd "$(dirname "$0")"
build=build-web
port="${ZEDORIA_WEB_PORT:-8080}"

if [ "${1:-}" = serve ]; then
  [ -f "$build/site/index.html" ] || "$0"
  echo "Zedoria: open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/site"
fi

source scripts/packages.sh
bash scripts/install-deps.sh "${GAME_PACKAGES[@]}" "${LIBS_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
libs="$(bash scripts/build-libs.sh web)"
export NODE_PATH=/usr/share/nodejs # where Debian puts the modules emscripten's linker loads
options=()
# Libraries of new source versions lie in a new prefix: what CMake found in the old one goes.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^ZEDORIA_LIBS:.*=$libs\$" "$build/CMakeCache.txt"; then
  options+=(--fresh)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
  -DCMAKE_C_FLAGS_RELEASE=-O2 -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-O2 \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DZEDORIA_LIBS="$libs" "${options[@]}"
cmake --build "$build" -j"$(nproc)"
echo "The page is in $build/site/ ($build/zedoria-web.zip); ./web.sh serve shows it."
