# wine_common.sh BUILD LINUX-BUILD -- shared by the Windows end-to-end tests: the Linux tests'
# common.sh (a fresh Xvfb, the Linux program's copy as the pixel reference, start_game, key,
# click_at, expect_exit, grab_settled) and what a Windows program under Wine adds: the packages of
# the Windows build, and the user's folders in the Wine prefix that tests/windows/run.sh made.
# Sourced, not run: it is not a test of its own (the test list takes only *_e2e.sh).
build=$1
linux_build=$2
: "${WINEPREFIX:?run by tests/windows/run.sh, which makes the Wine prefix}"
set -- "$linux_build/zedoria" "$linux_build/tests/close_window" "$linux_build/tests/grab_window"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.sh"
export ASAN_OPTIONS=detect_leaks=0 # the Linux program of the test build
# Wine spells the names of Unix files in the locale's character set ("gfx/Menschen/Jünger" is
# UTF-8 on the disk) and takes the user's interface language from the locale: "C" is English.
# The Linux program speaks German in it (a neutral locale asks for no language).
export LC_ALL=C.UTF-8
# A Windows program still running at the end is ended through its `timeout`, which passes the
# signal on to Wine's process (killed itself, it would leave that process running).
end_windows_game() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && sleep 1
  cleanup
}
trap end_windows_game EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip="$build/zedoria-$version-windows-x64.zip"
setup="$build/zedoria-$version-setup.exe"

# The Unix path of a folder of the Windows user's (APPDATA, LOCALAPPDATA). Wine's output goes to
# a file: the services its first process may start would hold a pipe open.
user_folder() {
  timeout 60 wine cmd /c echo "%$1%" >"$work/folder" 2>/dev/null
  winepath -u "$(tr -d '\r\n' <"$work/folder")" 2>/dev/null
}
appdata=$(user_folder APPDATA)
log="$(user_folder LOCALAPPDATA)/Zedoria/zedoria.log"

# Runs a Windows program of the packages under Wine, as start_game runs a program, with its own
# sound path (Windows' audio through Wine, into the null ALSA device of run.sh).
start_windows_game() { start_game env -u SDL_AUDIODRIVER timeout 300 wine "$@"; }

# Presses KEY until the Windows program ends (three presses at most, ten seconds apart), then
# expects its exit status. Under Wine a press can come before the window takes keys, and after
# clicks that piled up on a busy machine the menu can show a view that Escape only leaves.
end_windows_game_with() {
  for _ in 1 2 3; do
    key "$1"
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null || break
  done
  expect_exit "$2"
}
