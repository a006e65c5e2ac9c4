#!/usr/bin/env bash
# run.sh [LINUX-TEST-BUILD] -- builds the Windows program with its tests (./windows.sh --tests)
# and runs them under Wine: the cross-built unit tests, and the end-to-end tests of the zip, the
# installer and the log, whose pixels are compared with the Linux program of the native test
# build (build-tests by default; ./test.sh builds it first).
#
# Wine runs in a scratch HOME and prefix made for this run (wineboot, about 700 MB), with no
# Mono or Gecko prompt and no menu entries on the desktop, and a null ALSA device, so that SDL's
# Windows audio opens. One Wine server stays up for the whole run: a first Wine process starts
# services that hold its caller's output open, which would cost every test.
set -euo pipefail
cd "$(dirname "$0")/../.."
linux_build=$(realpath "${1:-build-tests}")
./windows.sh --tests -DZEDORIA_LINUX_BUILD="$linux_build"

scratch=$(mktemp -d /tmp/zedoria-wine-XXXXXX)
export HOME=$scratch WINEPREFIX=$scratch/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$HOME/.asoundrc"
# Wine's desktop draws on the X server that its first process found: one Xvfb for the whole run
# (no window manager), which the end-to-end tests share (tests/e2e/common.sh).
unset WAYLAND_DISPLAY
export LC_ALL=C.UTF-8 # the prefix is made in the locale its tests run in (wine_common.sh)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" \
  >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  timeout 60 wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$scratch/display")" ZEDORIA_TEST_DISPLAY=":$(head -n 1 "$scratch/display")"
mkdir -p "$WINEPREFIX"
timeout 60 wineserver -p
timeout 300 wineboot -i >"$scratch/wineboot.log" 2>&1 || { cat "$scratch/wineboot.log"; exit 1; }
timeout 120 wine cmd /c exit 0 >/dev/null 2>&1

cd build-windows-tests
ctest --output-on-failure
