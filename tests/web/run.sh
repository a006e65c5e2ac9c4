#!/usr/bin/env bash
# run.sh [WEB-BUILD [LINUX-TEST-BUILD]] -- builds the page with ./web.sh (into build-web/, the
# default WEB-BUILD; only what changed is built again), checks that the folder to host holds the
# page, its script, its WebAssembly, the packed game folder and the licences, and that the zip of
# it exists; then runs every *_web.py scenario in Debian's headless Chromium (WebGL on
# SwiftShader), one after the other. The title menu's pixels are compared with the Linux program
# of the native test build (build-tests by default; ./test.sh builds it first).
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build-web}"
linux_build=$(realpath "${2:-build-tests}")
./web.sh
site="$build/site"
for file in "$site/index.html" "$site/index.js" "$site/index.wasm" "$site/index.data" \
  "$site/licences/DejaVu-licence.txt" "$build/zedoria-web.zip"; do
  [ -s "$file" ] || { echo "web: $file is missing" >&2; exit 1; }
done
echo "web: the page is built in $site"

source scripts/packages.sh
bash scripts/install-deps.sh "${WEB_TEST_PACKAGES[@]}"
export PYTHONDONTWRITEBYTECODE=1 # nothing written beside the scripts
failed=()
for scenario in tests/web/*_web.py; do
  name=$(basename "$scenario" .py)
  start=$(date +%s)
  if timeout 600 python3 "$scenario" "$(realpath "$site")" "$linux_build"; then
    echo "  $name: $(($(date +%s) - start)) s"
  else
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "web: scenarios failed: ${failed[*]}" >&2; exit 1; }
echo "web: every scenario passed"
