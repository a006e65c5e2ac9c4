#!/usr/bin/env bash
# run.sh [WEB-BUILD [LINUX-TEST-BUILD]] -- the page in a real browser: builds the site with
# ./web.sh where WEB-BUILD (build-web by default) holds none yet, then runs every *_web.py
# scenario in Debian's headless Chromium (software WebGL through SwiftShader), one after the
# other. The title menu's pixels are compared with the Linux program of the native test build
# (build-tests by default; ./test.sh builds it first).
set -uo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
bash scripts/install-deps.sh "${WEB_TEST_PACKAGES[@]}" || exit 1
web_build=${1:-build-web}
linux_build=$(realpath "${2:-build-tests}")
[ -e "$web_build/site/index.html" ] || ./web.sh || exit 1
site=$(realpath "$web_build/site")
export PYTHONDONTWRITEBYTECODE=1 # nothing written beside the scripts

failed=()
for scenario in tests/web/*_web.py; do
  name=$(basename "$scenario" .py)
  start=$(date +%s)
  if timeout 600 python3 "$scenario" "$site" "$linux_build"; then
    echo "  $name: $(($(date +%s) - start)) s"
  else
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "web tests failed: ${failed[*]}"; exit 1; }
echo "web tests: all passed"
