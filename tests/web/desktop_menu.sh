#!/usr/bin/env bash
# desktop_menu.sh LINUX-BUILD OUT.png [LANGUAGE] -- the desktop program's title menu as the page's
# pixel reference: the Linux program of the native test build under its own Xvfb, in German (no
# language set) or in LANGUAGE, grabbed once drawn.
linux_build=$(realpath "$1")
out=$2
language=${3:-}
set -- "$linux_build/zedoria" "$linux_build/tests/close_window" "$linux_build/tests/grab_window"
source "$(dirname "$0")/../e2e/common.sh"
export ASAN_OPTIONS=detect_leaks=0
start_game env ${language:+LANGUAGE=$language} "$work/zedoria"
grab_settled "$out"
key Escape
expect_exit 0
