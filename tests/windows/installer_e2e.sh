#!/usr/bin/env bash
# installer_e2e.sh BUILD LINUX-BUILD -- the installer installs silently into Program Files with a
# Start menu entry; the installed game writes its settings into %APPDATA%\Zedoria, never beside
# itself; the silent uninstaller removes everything it installed, and the user's file stays.
source "$(dirname "$0")/wine_common.sh" "$@"

installed="$WINEPREFIX/drive_c/Program Files/Zedoria"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zedoria"
rm -rf "$appdata/Zedoria"
timeout 120 wine "$setup" /S >/dev/null 2>&1
for file in zedoria.exe SDL2.dll SDL2_mixer.dll Uninstall.exe gfx/teil6.png sfx data/highscore.dat \
  fonts/DejaVuSans.ttf licences/libsdl2.txt; do
  [ -e "$installed/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ -f "$start_menu/Zedoria.lnk" ] || { echo "no Start menu entry:"; ls -R "$start_menu/.." | head; exit 1; }

start_windows_game 'C:\Program Files\Zedoria\zedoria.exe'
printf '0.800000012\r\n0\r\n' >"$work/expected"
click_until_saved "$appdata/Zedoria/optionen.txt" 400 240
cmp "$appdata/Zedoria/optionen.txt" "$work/expected" || { echo "the user's settings differ"; exit 1; }
[ ! -e "$installed/data/optionen.txt" ] || { echo "the installed game wrote beside itself"; exit 1; }
end_windows_game_with Escape 0

# The uninstaller copies itself away and returns at once: wait for the folder and the Start menu
# entry to go.
timeout 120 wine 'C:\Program Files\Zedoria\Uninstall.exe' /S >/dev/null 2>&1
for _ in $(seq 120); do [ -e "$installed" ] || [ -e "$start_menu" ] || break; sleep 0.5; done
[ ! -e "$installed" ] || { echo "left after uninstalling:"; find "$installed"; exit 1; }
[ ! -e "$start_menu" ] || { echo "the Start menu entry stayed"; exit 1; }
[ -f "$appdata/Zedoria/optionen.txt" ] || { echo "the user's settings went too"; exit 1; }
echo "installer e2e: passed"
