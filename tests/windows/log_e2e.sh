#!/usr/bin/env bash
# log_e2e.sh BUILD LINUX-BUILD -- where a program without a console says what went wrong: a
# missing picture is named once in %LOCALAPPDATA%\Zedoria\zedoria.log, in the line the Linux
# program writes to standard error; a window that cannot be opened is said in a message box
# titled "Zedoria" (and in the log), and the program ends with status 1 once it is closed.
source "$(dirname "$0")/wine_common.sh" "$@"

unzip -q "$zip" -d "$work/unpacked"
folder="$work/unpacked/zedoria-$version-windows-x64"
rm "$folder/gfx/teil6.png"
start_windows_game "$folder/zedoria.exe"
end_windows_game_with Escape 0
expected="zedoria: cannot load gfx/teil6.png: no such file"
[ "$(tr -d '\r' <"$log")" = "$expected" ] || { echo "the log differs:"; cat -A "$log"; exit 1; }

# SDL is asked for a video driver it does not have, as on a machine where none starts.
SDL_VIDEODRIVER=none start_windows_game "$folder/zedoria.exe"
grep -q "^zedoria: cannot open a window: no graphical display found (.*)" "$log" ||
  { echo "the log does not say why:"; cat "$log"; exit 1; }
end_windows_game_with Return 1 # the message box's button
echo "log e2e: passed"
