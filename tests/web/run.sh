#!/usr/bin/env bash
# run.sh [WEB-BUILD] -- builds the page with ./web.sh (into build-web/, the default WEB-BUILD; only
# what changed is built again) and checks that the folder to host holds the page, its script, its
# WebAssembly, the packed game folder and the licences, and that the zip of it exists.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build-web}"
./web.sh
site="$build/site"
for file in "$site/index.html" "$site/index.js" "$site/index.wasm" "$site/index.data" \
  "$site/licences/DejaVu-licence.txt" "$build/zedoria-web.zip"; do
  [ -s "$file" ] || { echo "web: $file is missing" >&2; exit 1; }
done
echo "web: the page is built in $site"
