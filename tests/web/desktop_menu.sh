#!/usr/bin/env bash
# desktop_menu.sh LINUX-BUILD OUT.png -- the desktop program's title menu as the page's pixel
# reference: the Linux program of the native test build under its own Xvfb, grabbed once drawn.
linux_build=$(realpath "$1")
out=$2
set -- "$linux_build/zedoria" "$linux_build/tests/close_window" "$linux_build/tests/grab_window"
source "$(dirname "$0")/../e2e/common.sh"
export ASAN_OPTIONS=detect_leaks=0
start_game
grab_settled "$out"
key Escape
expect_exit 0
