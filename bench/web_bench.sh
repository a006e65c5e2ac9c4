#!/usr/bin/env bash
# web_bench.sh [WEB-BUILD] -- the page's figures beside the desktop program's, measured on this
# machine one after the other: the download, the time to the first menu frame and play in
# Debian's headless Chromium on SwiftShader (bench/web_bench.py), then the desktop program of a
# Release build without sanitizers under Xvfb on Mesa's llvmpipe (bench/desktop_bench.sh, whose
# "window 1x" row is the one to hold beside the page). ./web.sh builds the site into WEB-BUILD
# (build-web by default) first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${WEB_TEST_PACKAGES[@]}"
web_build=${1:-build-web}
./web.sh # only what changed is built again
export PYTHONDONTWRITEBYTECODE=1
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "== the page (headless Chromium, SwiftShader)"
python3 bench/web_bench.py "$web_build/site"
echo "== the desktop program (Xvfb, llvmpipe)"
cmake -S . -B build-bench -DZEDORIA_TESTS=ON -DZEDORIA_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" --target zedoria bare_window memory_bench >/dev/null
bash bench/desktop_bench.sh build-bench
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
